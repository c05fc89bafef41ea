/*
 * Puts table texts and cloud files into the test's own folders and steps frames while the loaders
 * pick them up. Tables go below the persistent resource folder, cloud files below a folder named
 * after the application's identifier.
 */
#include "support/table_fixture.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "framework/resources/config/app_config.h"
#include "framework/resources/files/file_path.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/table_read_thread_work.h"
#include "framework/tables/td_language_table.h"

namespace testing_support {

void ReadShippedLanguageTable(engine::SystemLanguage language) {
    engine::Application::systemLanguage(language);
    Velorn::I18Mgr::S()->Init();
    Velorn::TDTableMetaData meta = Velorn::TDLanguageTable::GetLanguageMetaData();
    Velorn::TableReadThreadWork::ReadSync(meta.onParse(), meta.tableName);
}

void TableTest::WriteTable(const std::string& name, const std::string& text) {
    std::string folder = Velorn::FilePath::persistentDataPath4Res() + "config/";
    engine::FileIo::MakeFolders(folder);
    // A failed ASSERT returns from this helper only; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(engine::FileIo::WriteAtomic(folder + name + ".txt", text));
}

void TableTest::RemoveTable(const std::string& name) {
    // Removing a table that was never written is no error: remove just answers false.
    std::filesystem::remove(Velorn::FilePath::persistentDataPath4Res() + "config/" + name + ".txt");
}

void TableTest::UseCloudFolder() {
    engine::FileIo::MakeFolders(dataDir() + "/cloud/" + engine::Application::identifier());
    // The address stops above the identifier folder, while WriteCloud adds the identifier to its
    // path itself.
    Velorn::AppConfig::S()->m_CloudUtl = "file://" + dataDir() + "/cloud";
}

void TableTest::WriteCloud(const std::string& fileName, const std::string& text) {
    std::string path = dataDir() + "/cloud/" + engine::Application::identifier() + "/" + fileName;
    // Makes the subfolders that fileName may carry, such as "a/b.txt".
    engine::FileIo::MakeFolders(std::filesystem::path(path).parent_path().string());
    ASSERT_TRUE(engine::FileIo::WriteAtomic(path, text));
}

bool TableTest::StepUntil(const std::function<bool()>& done) {
    // 5000 rounds of at least 1 ms each give the five seconds; slow frames make it longer. The
    // check after the loop counts what the last frame brought.
    for (int i = 0; i < 5000; ++i) {
        if (done()) return true;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Tabs go between cells and a newline after every line, the last included: {{"id", "n"}, {"1",
// "x"}} becomes "id\tn\n1\tx\n".
std::string TableTest::Table(const std::vector<std::vector<std::string>>& lines) {
    std::string text;
    for (const auto& line : lines) {
        for (size_t i = 0; i < line.size(); ++i) {
            if (i) text += '\t';
            text += line[i];
        }
        text += '\n';
    }
    return text;
}

}  // namespace testing_support
