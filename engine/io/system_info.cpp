/*
 * Answers with a device model and an installation identifier from one lock-guarded record shared
 * by the whole process. The first query for the identifier reads a file in the persistent data
 * folder, or makes a new one; later queries use the copy in memory. A reset hook restores the
 * model and forgets the identifier, so the next query goes back to the file.
 */
#include "engine/io/system_info.h"

#include <mutex>
#include <optional>
#include <random>

#include "engine/core/debug_log.h"
#include "engine/core/reset_hooks.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"

namespace engine {
namespace {

struct Facts {
    std::mutex lock;
    std::string model = "Wendrix Desktop";
    std::string id;
};

// The record is never deleted, so the hook's pointer to it stays valid until the process ends. The
// hook uses f because State is still initialising facts here.
Facts& State() {
    static Facts* facts = [] {
        auto* f = new Facts();
        ResetHooks::AddPersistent([f] {
            std::lock_guard guard(f->lock);
            f->model = "Wendrix Desktop";
            f->id.clear();
        });
        return f;
    }();
    return *facts;
}

std::string NewIdentifier() {
    std::random_device device;
    std::string id;
    static constexpr char digits[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i)
        id += digits[device() % 16];
    return id;
}

// What NewIdentifier makes: 32 lower-case hexadecimal digits.
bool IsIdentifier(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string SystemInfo::deviceModel() {
    Facts& f = State();
    std::lock_guard guard(f.lock);
    return f.model;
}

void SystemInfo::deviceModel(const std::string& model) {
    Facts& f = State();
    std::lock_guard guard(f.lock);
    f.model = model;
}

std::string SystemInfo::deviceUniqueIdentifier() {
    Facts& f = State();
    // Held across the file work, so two threads asking first cannot each make an identifier.
    std::lock_guard guard(f.lock);
    if (!f.id.empty()) return f.id;
    std::string path = Application::persistentDataPath() + "/device-id";
    FileIo::RemoveStaleTemporaries(path);
    FileIo::ReadFailure failure = FileIo::ReadFailure::None;
    std::string error;
    std::optional<std::string> stored = FileIo::ReadAll(path, FileLimits::kDeviceId, &failure, &error);
    if (stored && IsIdentifier(*stored)) {
        f.id = *stored;
        return f.id;
    }
    f.id = NewIdentifier();
    if (failure == FileIo::ReadFailure::Unreadable) {
        // It may hold the right id, which a later run can read again.
        Debug::LogWarning("The device id file " + path + " cannot be read (" + error +
                          "); this run uses a new id and keeps the file");
        return f.id;
    }
    // A missing file goes straight to the write. Text that is no identifier, such as one of 33
    // characters, or a refused file is moved aside first; if that fails, nothing is written over
    // it.
    if (failure != FileIo::ReadFailure::Missing) {
        std::string why = stored ? "is damaged" : "is refused (" + error + ")";
        std::string aside = FileIo::MoveAside(path);
        Debug::LogWarning("The device id file " + path + " " + why + "; " +
                          (aside.empty() ? "" : "moved it to " + aside + " and ") + "made a new id");
        if (aside.empty()) return f.id;
    }
    FileIo::WriteAtomic(path, f.id);
    return f.id;
}

// Changes memory only; an empty id makes the next query read the file.
void SystemInfo::deviceUniqueIdentifier(const std::string& id) {
    Facts& f = State();
    std::lock_guard guard(f.lock);
    f.id = id;
}

}  // namespace engine
