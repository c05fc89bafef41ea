/*
 * Looks up a text by key in the language table and puts it into the element a component refers to;
 * the image component uses the text as a sprite name instead. The ReTranslationAll methods start
 * at the object TranslationRoot::uiRoot returns and call Translate again on the components found
 * below it, so one outside that root is not reached.
 */
#include "framework/tables/auto_translation.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/log/log.h"
#include "framework/core/format/text_case.h"
#include "framework/tables/td_language_table.h"

namespace Velorn {
namespace {

std::string PostProcess(const std::string& text, TransTxtPostType type) {
    if (text.empty()) return text;
    switch (type) {
        case TransTxtPostType::ToUpper:
            return TextCase::ToUpper(text);
        case TransTxtPostType::ToLower:
            return TextCase::ToLower(text);
        case TransTxtPostType::Capital1st:
            return TextCase::UpperFirst(text);
        case TransTxtPostType::Capital1stAny: {
            // Only the ASCII letters a to z are raised, so "apple" becomes "Apple", while a text
            // that starts with a digit or a multi-byte character comes back unchanged.
            if (text[0] < 'a' || text[0] > 'z') return text;
            std::string out = text;
            out[0] = static_cast<char>(out[0] - 'a' + 'A');
            return out;
        }
        case TransTxtPostType::None:
            break;
    }
    return text;
}

template <class T>
void TranslateAllBelowRoot() {
    // The hook is empty until it is set and may also return null; both mean there is nothing to
    // translate yet.
    if (!TranslationRoot::uiRoot) return;
    engine::GameObject* root = TranslationRoot::uiRoot();
    if (!root) return;
    for (T* c : root->GetComponentsInChildren<T>(false))
        c->Translate();
}

// The element the component names, else the one on its own object.
template <class E>
E* ElementOf(engine::Ref<E>& stored, engine::Component* self) {
    if (E* e = stored.get()) return e;
    E* own = self->GetComponent<E>();
    // The element found is remembered, so later calls skip the search; nothing is stored on
    // failure, and the next call looks again.
    if (own) stored = own;
    return own;
}

}  // namespace

std::string TranslatedElement::KeyText() const {
    // The presence of m_Value decides, not its length. SetKey leaves m_Value alone, so arguments
    // from an earlier SetKeyValue also apply to the new key.
    return m_Value ? TDLanguageTable::GetFormatObjects(m_Key, *m_Value) : TDLanguageTable::Get(m_Key);
}

void AutoTranslation::Translate() {
    engine::Text* text = ElementOf(m_Text, this);
    if (!text) {
        Log::e("Not Find Text Componment On:{0}", name());
        return;
    }
    text->text = KeyText();
    text->text = PostProcess(text->text, m_Type);
}

void AutoTranslation::ReTranslationAll() {
    TranslateAllBelowRoot<AutoTranslation>();
}

void AutoTranslationTMP::Translate() {
    std::string* target = nullptr;
    if (m_TMPType == TMPType::UI) {
        if (engine::RichText* ui = ElementOf(m_TextUI, this)) target = &ui->text;
    } else if (m_TMPType == TMPType::World) {
        if (engine::WorldText* world = ElementOf(m_Text, this)) target = &world->text;
    } else {
        return;
    }
    if (!target) {
        Log::e("Not Find Text Componment On:{0}", name());
        return;
    }
    *target = PostProcess(KeyText(), m_Type);
}

void AutoTranslationTMP::ReTranslationAll() {
    TranslateAllBelowRoot<AutoTranslationTMP>();
}

void AutoTranslationImg::Translate() {
    engine::Image* image = ElementOf(m_Img, this);
    if (!image) {
        Log::e("Not Find Image Componment On:{0}", name());
        return;
    }
    if (!m_Atlas) return;
    std::shared_ptr<engine::Sprite> sprite = m_Atlas->GetSprite(KeyText());
    // Without an atlas or a matching sprite the current picture and its size stay as they are.
    if (!sprite) return;
    image->sprite = sprite;
    // The rectangle takes the new sprite's size, so a picture of other proportions is not
    // stretched into the old one's frame.
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->sizeDelta(sprite->rect().size());
}

void AutoTranslationImg::ReTranslationAll() {
    TranslateAllBelowRoot<AutoTranslationImg>();
}

}  // namespace Velorn
