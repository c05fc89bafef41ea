#include "engine/io/system_info.h"

#include <fstream>
#include <mutex>
#include <random>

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
    std::lock_guard guard(f.lock);
    if (!f.id.empty()) return f.id;
    std::string path = Application::persistentDataPath() + "/device-id";
    if (auto stored = FileIo::ReadAll(path); stored && stored->size() == 32) {
        f.id = *stored;
    } else {
        f.id = NewIdentifier();
        FileIo::WriteAtomic(path, f.id);
    }
    return f.id;
}

void SystemInfo::deviceUniqueIdentifier(const std::string& id) {
    Facts& f = State();
    std::lock_guard guard(f.lock);
    f.id = id;
}

}  // namespace engine
