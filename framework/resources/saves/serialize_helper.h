// SerializeHelper: objects to and from files: JSON through the object mapping (nlohmann to_json /
// from_json), optionally AES-encrypted as Base64 text with the deployment's phrase settings; and
// object graphs in the binary serialisation format (the asset-bundle table). Writes go to a
// temporary file in the same folder that replaces the old file only once complete, so a failed or
// interrupted write never loses the previous file. Cipher phrase settings that cannot make a key
// (missing or too short) are a configuration error, logged once: nothing encrypted is then read or
// written, and no file is taken for damaged because of it. Text that is not valid UTF-8 is written
// with the replacement character, so an object can always be saved. Main thread only.
#pragma once
#include <istream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "framework/core/log/log.h"
#include "framework/resources/nrbf/object_graph.h"

namespace Velorn {

class SerializeHelper {
  public:
    // How a JSON read ended. Failed: the file is damaged (bad Base64, wrong key, bad JSON); Empty:
    // it holds nothing; Refused: it is no regular file or larger than a saved record may be;
    // Unreadable: it exists but could not be read; Unconfigured: the cipher settings are unusable.
    // Only a damaged, empty or refused file may be replaced; the other two say nothing about its
    // content.
    enum class ReadResult { Read, NoPath, Missing, Empty, Refused, Failed, Unreadable, Unconfigured };

    template <class T>
    static bool SerializeJson(const std::string& path, const T* obj, bool encry) {
        if (path.empty()) {
            Log::w("SerializeJson Without Valid Path.");
            return false;
        }
        if (!obj) {
            Log::w("SerializeJson obj is Null.");
            return false;
        }
        std::string text;
        try {
            text = nlohmann::json(*obj).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } catch (const std::exception& e) {
            Log::e(e);
            return false;
        }
        return WriteJsonText(path, text, encry);
    }

    // Temporary files that interrupted saves of `path` left are removed first. `refusal` (when
    // given) receives why a Refused file was not read.
    template <class T>
    static std::shared_ptr<T> DeserializeJson(const std::string& path, bool encry,
                                              ReadResult* result = nullptr, std::string* refusal = nullptr) {
        std::optional<std::string> text = ReadJsonFile(path, encry, result, refusal);
        return text ? Map<T>(*text, result) : nullptr;
    }
    // From an open stream, which it closes.
    template <class T>
    static std::shared_ptr<T> DeserializeJson(std::unique_ptr<std::istream> stream, bool encry) {
        std::optional<std::string> text = ReadJsonStream(std::move(stream), encry);
        return text ? Map<T>(*text, nullptr) : nullptr;
    }
    // The bytes of FileMgr::ReadSync(path): a downloaded copy under "Res/", else the shipped file.
    template <class T>
    static std::shared_ptr<T> DeserializeJsonRelativePath(const std::string& path, bool encry) {
        std::optional<std::string> text = ReadJsonRelative(path, encry);
        return text ? Map<T>(*text, nullptr) : nullptr;
    }

    // The binary pair; a failed binary write throws engine::IOException.
    static bool SerializeBinary(const std::string& path, const nrbf::ObjectGraph* obj);
    static std::shared_ptr<nrbf::ObjectGraph> DeserializeBinary(std::unique_ptr<std::istream> stream);
    static std::shared_ptr<nrbf::ObjectGraph> DeserializeBinary(const std::string& path);

    static bool WriteJsonText(const std::string& path, const std::string& text, bool encry);

  private:
    struct CipherPhrases {
        std::string key;
        std::string iv;
    };
    // The phrase settings when both can make a key; otherwise nullopt, with one error line for as
    // long as they stay unusable.
    static std::optional<CipherPhrases> UsablePhrases();
    // The JSON text as stored: encrypted or plain; nullopt when the phrases are unusable.
    static std::optional<std::string> EncodeJsonText(const std::string& text, bool encry);
    static std::optional<std::string> ReadJsonFile(const std::string& path, bool encry, ReadResult* result,
                                                   std::string* refusal);
    static std::optional<std::string> ReadJsonStream(std::unique_ptr<std::istream> stream, bool encry);
    static std::optional<std::string> ReadJsonRelative(const std::string& path, bool encry);
    // The JSON text of stored bytes; nullopt (logged) when they cannot be decrypted.
    static std::optional<std::string> DecodeStored(const std::string& bytes, bool encry, ReadResult* result);
    static void Failed(const std::exception& e, ReadResult* result);

    template <class T>
    static std::shared_ptr<T> Map(const std::string& text, ReadResult* result) {
        try {
            auto obj = std::make_shared<T>();
            nlohmann::json::parse(text).get_to(*obj);
            if (result) *result = ReadResult::Read;
            return obj;
        } catch (const std::exception& e) {
            Failed(e, result);
            return nullptr;
        }
    }
};

}  // namespace Velorn
