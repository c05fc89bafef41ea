// DataClassHandler<T>: the one loaded object of a saved class T, kept in the file
// "<persistent>/cache/<hash of T's full class name>" as encrypted JSON. Load reads it once (a new
// object when there is none or it cannot be used); Save writes it when it is dirty or forced, and a
// failed write keeps it dirty so that the next save tries again. A damaged file (it cannot be
// decrypted or parsed, it is empty, it is refused unread as no regular file or as larger than a
// record may be, or its object's load hook fails) is moved aside (FileIo::MoveAside keeps a few
// such backups) before the new object can overwrite it. A file that exists but cannot be read,
// or cannot be decrypted because the cipher settings are unusable, is left untouched and the new
// object stands in for it without ever being saved over it in that run. Auto-save, when on, saves
// when the application goes to the background, on quit and every 180 s of unscaled time. DeleteFile
// removes the file for good: the object stays for whoever still reads it this run, but is never
// written again, so no later save brings back what was deleted. All state is per T; main thread only.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/connection.h"
#include "engine/core/object_array.h"
#include "engine/core/reset_hooks.h"
#include "engine/io/file_io.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "framework/resources/saves/i_data_class.h"
#include "framework/resources/saves/serialize_helper.h"

namespace Velorn {

// What does not depend on the saved class.
class DataClassFiles {
  public:
    // The file-name hash: the 32-bit hash of a text's UTF-16 code units (up to a unit of value 0)
    // that names saved-data files, captures and cached profile photos.
    static int32_t NameHash(std::string_view name);
    // "<persistent>//cache/", made when missing.
    static std::string RecorderFolder();
    // The file path of a class by its full dotted name ("Halvane.Game.GameData").
    static std::string FilePathOf(const std::string& fullClassName, bool encry, const std::string* key);
    // A C++ type's full name in the dotted form ("Halvane::Game::GameData" -> "Halvane.Game.GameData").
    static std::string DottedClassName(const std::type_info& type);
    // Moves a file that could not be read out of the way of the next save, with a warning.
    static void KeepDamagedFile(const std::string& path);
    // Moves a file that is no usable record (empty, or refused unread) out of the way of the next
    // save, with one error line that says `why`; false (also logged) when it could not be moved.
    static bool KeepAside(const std::string& path, const std::string& why);
    // Whether the saved-data folder is there (RecorderFolder makes it, or logs why it cannot).
    static bool FolderReady();
};

template <class T>
class DataClassHandler {
  public:
    static constexpr bool ENCRY = true;

    static T* data() { return State().m_Data.get(); }

    static void Load() {
        auto& s = State();
        if (s.m_Data) return;
        const std::string& path = dataFilePath();
        // The folder could not be made (logged): saves would only fail, one error line each.
        if (!DataClassFiles::FolderReady()) s.m_NeverWrite = true;
        using Result = SerializeHelper::ReadResult;
        Result result = Result::Missing;
        std::string refusal;
        s.m_Data = SerializeHelper::DeserializeJson<T>(path, ENCRY, &result, &refusal);
        if (result == Result::Failed) DataClassFiles::KeepDamagedFile(path);
        if (result == Result::Empty && !DataClassFiles::KeepAside(path, "is empty")) s.m_NeverWrite = true;
        if (result == Result::Refused && !DataClassFiles::KeepAside(path, "is refused (" + refusal + ")"))
            s.m_NeverWrite = true;
        // The reason has been logged; what the file holds is unknown, so it must survive this run.
        if (result == Result::Unreadable || result == Result::Unconfigured) s.m_NeverWrite = true;
        bool fromFile = s.m_Data != nullptr;
        if (!s.m_Data) s.m_Data = MakeNew();
        try {
            s.m_Data->OnDataLoadFinish();
        } catch (const std::exception& e) {
            Log::e(e);
            if (fromFile) DataClassFiles::KeepDamagedFile(path);
            s.m_Data = MakeNew();
            s.m_Data->OnDataLoadFinish();
        }
    }

    static void Save(bool force) {
        auto& s = State();
        if (!s.m_Data) return;
        if (!s.m_Data->GetIsDataDirty() && !force) return;
        if (s.m_NeverWrite) return;
        if (SerializeHelper::SerializeJson(dataFilePath(), s.m_Data.get(), ENCRY)) s.m_Data->ResetDataDirty();
    }

    // False, with the reason in *error, when the file is there and could not be removed.
    static bool DeleteFile(std::string* error = nullptr) {
        State().m_NeverWrite = true;
        std::error_code failure;
        std::filesystem::remove(dataFilePath(), failure);
        if (failure && error) *error = failure.message();
        return !failure;
    }

    static void ResetAsNew() {
        auto& s = State();
        s.m_Data = MakeNew();
        s.m_Data->OnDataLoadFinish();
    }

    static const std::string& dataFilePath() {
        auto& s = State();
        if (!s.m_FileName) {
            s.m_FileName = DataClassFiles::FilePathOf(DataClassFiles::DottedClassName(typeid(T)), ENCRY,
                                                      s.m_FileNameKey ? &*s.m_FileNameKey : nullptr);
        }
        return *s.m_FileName;
    }

    static std::string GetDataFilePathByType(const std::string& fullClassName) {
        return DataClassFiles::FilePathOf(fullClassName, ENCRY, nullptr);
    }

    static void SetFileNameKey(const std::string& key) { State().m_FileNameKey = key; }

    static bool autoSave() { return State().m_AutoSave; }
    static void autoSave(bool value) {
        auto& s = State();
        if (s.m_AutoSave == value) return;
        s.m_AutoSave = value;
        if (value) {
            s.m_AutoSaveListeners.Add(
                Listen(EngineEventID::OnAfterApplicationPauseChange, OnEvent(&OnPauseChange)));
            s.m_AutoSaveListeners.Add(Listen(EngineEventID::OnApplicationQuit, OnEvent(&OnQuit)));
            if (!s.m_AutoSaveTimer) {
                if (Timer* timer = Timer::TryS())
                    s.m_AutoSaveTimer =
                        TimerConnection(timer->Post2Really(Run<int>(&OnAutoSaveTick), 180.0f, -1));
            }
        } else {
            s.m_AutoSaveListeners.Clear();
            s.m_AutoSaveTimer.Reset();
        }
    }
    static void EnableAutoSave() { autoSave(true); }
    static void DisableAutoSave() { autoSave(false); }

  private:
    struct StateData {
        std::shared_ptr<T> m_Data;
        std::optional<std::string> m_FileName;
        std::optional<std::string> m_FileNameKey;
        // Set when the file could not be read at load (m_Data stands in for it and must not be saved
        // over it) or was deleted on purpose.
        bool m_NeverWrite = false;
        bool m_AutoSave = false;
        engine::ConnectionList m_AutoSaveListeners;
        engine::Connection m_AutoSaveTimer;
    };

    static StateData& State() {
        static StateData* state = [] {
            auto* s = new StateData();
            engine::ResetHooks::AddPersistent([s] { *s = StateData(); });
            return s;
        }();
        return *state;
    }

    static std::shared_ptr<T> MakeNew() {
        auto obj = std::make_shared<T>();
        obj->InitWithEmptyData();
        obj->SetDataDirty();
        return obj;
    }

    static void OnPauseChange(int, const engine::ObjectArray& args) {
        if (engine::ArgOr<bool>(args, 0, false)) Save(false);
    }
    static void OnQuit(int, const engine::ObjectArray&) { Save(false); }
    static void OnAutoSaveTick(int) { Save(false); }
};

}  // namespace Velorn
