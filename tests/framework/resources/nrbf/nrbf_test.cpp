/*
 * Checks the reader and writer for .NET binary serialization streams (NRBF) that carry the asset
 * table. A table is turned into an object graph and then into bytes, and reading goes the same way
 * back, so a round trip covers both conversions. Tables are compared through one text form, which
 * the .NET fixture program prints as well. Cut, damaged or hostile streams are fed to the reader
 * directly, and where it must refuse them it returns null and gives a reason.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/io/file_io.h"
#include "framework/resources/nrbf/nrbf_reader.h"
#include "framework/resources/nrbf/nrbf_writer.h"
#include "support/required_tools.h"
#include "support/shell.h"
#include "support/world_fixture.h"
#include "../table_files.h"

using namespace Velorn;
using namespace Velorn::nrbf;
using testing_support::RunShell;
using testing_support::SampleTable;
using testing_support::TableText;

namespace {

std::string Bytes(const AssetDataPackage::SerializeData& d) {
    return NrbfWriter::Write(d.ToGraph());
}

// Uses EXPECT because ASSERT can't be used in a function that returns a value. After a failed read
// the caller gets an empty table, and the failure is already recorded with the reader's reason.
AssetDataPackage::SerializeData ReadTable(const std::string& bytes) {
    std::string error;
    auto graph = NrbfReader::Read(bytes, &error);
    EXPECT_NE(graph, nullptr) << error;
    AssetDataPackage::SerializeData d;
    if (graph) {
        EXPECT_TRUE(AssetDataPackage::SerializeData::FromGraph(*graph, d, error)) << error;
    }
    return d;
}

// The .NET fixture program, built once per run with mcs into a folder of that run's own, which
// goes when the program ends; empty when it could not be built.
const std::string& DotNetProgram() {
    struct BuiltProgram {
        // The folder is set as soon as it exists, the path only after a successful compile. A
        // failed build therefore still has its folder removed, and the empty path tells the
        // fixture about it.
        std::string folder, path;
        BuiltProgram() {
            std::string pattern = (std::filesystem::temp_directory_path() / "wendrix-dotnet-XXXXXX").string();
            // mkdtemp replaces the X characters in place, so from here on the pattern holds the
            // real folder name.
            if (!mkdtemp(pattern.data())) {
                ADD_FAILURE() << "cannot make a temporary folder for the .NET fixture program";
                return;
            }
            folder = pattern;
            std::string out = folder + "/WriteAssetTable.exe";
            std::string source = std::string(WENDRIX_TEST_FIXTURES) + "/nrbf/WriteAssetTable.cs";
            int status = 0;
            // Compiler messages go to the error stream; merging it into the output puts them into
            // the failure text.
            std::string log = RunShell("mcs -nologo -out:'" + out + "' '" + source + "' 2>&1", &status);
            if (status != 0)
                ADD_FAILURE() << "mcs failed: " << log;
            else
                path = out;
        }
        ~BuiltProgram() {
            // The error code overload keeps a failed removal from throwing, which would end the
            // program if it happened in a destructor.
            std::error_code ec;
            if (!folder.empty()) std::filesystem::remove_all(folder, ec);
        }
    };
    // Built on the first call. A failed build is not tried again; later calls get the same empty
    // path.
    static BuiltProgram built;
    return built.path;
}

class NrbfDotNetTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Comes before the build, which already needs mcs.
        WENDRIX_REQUIRE_TOOLS("mcs", "mono");
        ASSERT_FALSE(DotNetProgram().empty());
    }
};

}  // namespace

TEST(NrbfText, OwnFilesReadBackWhole) {
    AssetDataPackage::SerializeData sample = SampleTable();
    EXPECT_EQ(TableText(ReadTable(Bytes(sample))), TableText(sample));
    AssetDataPackage::SerializeData empty;
    // Missing arrays must come back as missing, not as arrays of length zero.
    EXPECT_EQ(TableText(ReadTable(Bytes(empty))), "key=\nbuildTime=0\nunits=<null>\nassets=<null>\n");
}

// A unit's checksum may be null in a table, which is not the same as an empty one: both come back
// as they were, so a table read and written again is the same file.
TEST(NrbfText, NullAndEmptyChecksumsReadBackAsTheyWere) {
    ObjectGraph g = SampleTable().ToGraph();
    auto& units =
        std::get<ArrayObject>(g.objects.at(static_cast<int32_t>(g.root()->Member("m_ABUnitArray")->number)));
    // Follows two references: the array element holds the number of a unit object, and the third
    // value of that object is its checksum. It depends on the order of the members in the layout,
    // and returns a reference so that the graph itself can be changed.
    auto md5Of = [&](size_t unit) -> Value& {
        auto& c = std::get<ClassObject>(g.objects.at(static_cast<int32_t>(units.elements[unit].number)));
        return c.values[2];
    };
    md5Of(1) = Value::Null();
    // Here the reference stays and the string it points to is emptied, whereas unit 1 above lost
    // the reference itself.
    std::get<StringObject>(g.objects.at(static_cast<int32_t>(md5Of(2).number))).value = "";
    std::string bytes = NrbfWriter::Write(g);
    AssetDataPackage::SerializeData d = ReadTable(bytes);
    ASSERT_TRUE(d.m_ABUnitArray);
    EXPECT_EQ((*d.m_ABUnitArray)[1].md5.value_or("<null>"), "<null>");
    EXPECT_EQ((*d.m_ABUnitArray)[2].md5.value_or("<null>"), "");
    EXPECT_EQ(NrbfWriter::Write(d.ToGraph()), bytes);
}

TEST(NrbfText, RunsOfNullsUseTheCompactRecords) {
    ObjectGraph g;
    int32_t lib = g.AddLibrary("L");
    auto layout = std::make_shared<ClassLayout>(
        ClassLayout{"C", lib, {MemberInfo{"items", BinaryType::StringArray, PrimitiveType::None, "", 0}}});
    ArrayObject items{BinaryType::String, {}, 0, {}};
    // 255 is the largest run that a one-byte count can hold, so 255 and 256 lie on both sides of
    // the switch to the four-byte record; 1 and 2 cover the shortest runs. That makes 814 nulls
    // and 5 strings.
    for (size_t run : {1u, 2u, 255u, 256u, 300u}) {
        items.elements.insert(items.elements.end(), run, Value::Null());
        // The string ends the run, so that neighbouring runs do not merge into one.
        items.elements.push_back(Value::Ref(g.AddString("after " + std::to_string(run))));
    }
    int32_t array = g.AddArray(items);
    g.rootId = g.AddClass(ClassObject{layout, {Value::Ref(array)}});
    std::string bytes = NrbfWriter::Write(g);
    // 0x0d is the record type for a run of nulls with a one-byte count.
    EXPECT_NE(bytes.find('\x0d'), std::string::npos);
    std::string error;
    auto back = NrbfReader::Read(bytes, &error);
    ASSERT_NE(back, nullptr) << error;
    const ArrayObject* read = back->ArrayAt(static_cast<int32_t>(back->root()->values[0].number));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->elements.size(), items.elements.size());
    for (size_t i = 0; i < items.elements.size(); ++i) {
        EXPECT_EQ(read->elements[i].isNull(), items.elements[i].isNull()) << i;
        if (!items.elements[i].isNull()) {
            // Object numbers may differ between the two graphs, so the texts are compared and not
            // the references.
            EXPECT_EQ(*back->StringAt(static_cast<int32_t>(read->elements[i].number)),
                      *g.StringAt(static_cast<int32_t>(items.elements[i].number)));
        }
    }
}

TEST(NrbfText, EveryTruncationFailsCleanly) {
    std::string bytes = Bytes(SampleTable());
    // Stops one short of the full length. The longest piece lacks only the final end record, and
    // even that must be refused.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::string error;
        EXPECT_EQ(NrbfReader::Read(std::string_view(bytes).substr(0, n), &error), nullptr) << n;
        EXPECT_FALSE(error.empty());
    }
}

TEST(NrbfText, DamagedBytesNeverCrash) {
    std::string bytes = Bytes(SampleTable());
    for (size_t i = 0; i < bytes.size(); ++i) {
        for (unsigned char v : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
            std::string damaged = bytes;
            damaged[i] = static_cast<char>(v);
            std::string error;
            auto graph = NrbfReader::Read(damaged, &error);
            // Both outcomes are fine, since a changed byte inside a text still gives a valid
            // stream. What was read goes on to the table conversion, which has to cope with odd
            // graphs as well; its result does not matter here.
            if (!graph) continue;
            AssetDataPackage::SerializeData d;
            AssetDataPackage::SerializeData::FromGraph(*graph, d, error);
        }
    }
}

TEST(NrbfText, HostileStreamsAreRefusedWithAReason) {
    auto header = [] {
        // The length is given because the header contains zero bytes: without it the string would
        // end at the first one and be empty. One type byte and four 32-bit numbers make 17.
        return std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17);
    };
    auto i32 = [](int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    // Writes the length as a single byte, which the format reads correctly only up to 127.
    auto str = [](const std::string& text) { return std::string(1, static_cast<char>(text.size())) + text; };
    struct Case {
        const char* why;
        std::string bytes;
        const char* expected;
    };
    // An array of 2147483647 elements and one record that claims to fill it, in 32 bytes. The
    // reader has to refuse the count instead of reserving memory for it.
    std::string hugeNulls = header() + "\x11" + i32(1) + i32(0x7fffffff) + "\x0e" + i32(0x7fffffff) + "\x0b";
    std::string deep = header();
    // Each object has one member whose value is the next object, so the reader goes down a level
    // per round, 100 in all, each with a number of its own. None is ever finished.
    for (int i = 0; i < 100; ++i)
        deep += std::string("\x05") + i32(i + 1) + str("x") + i32(1) + str("a") + "\x04" + str("y") + i32(0) +
                i32(0);
    // Each row names a piece of the expected reason, so that a stream refused for another cause
    // does not pass. The overlong string claims 16777215 bytes, 127 + (127 << 7) + (127 << 14) +
    // (7 << 21), but only three follow.
    std::vector<Case> cases = {
        {"no header", "\x0b", "header"},
        {"other version",
         std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x02\x00\x00\x00\x00\x00\x00\x00\x0b", 18),
         "version"},
        {"primitive record", header() + "\x08\x08" + i32(5) + "\x0b", "unsupported record type 8"},
        {"method call", header() + "\x15" + "\x0b", "unsupported record type 21"},
        {"string longer than the stream", header() + "\x06" + i32(1) + "\xff\xff\xff\x07" + "abc",
         "ends early"},
        {"nulls beyond any budget", hugeNulls, "too many array elements"},
        {"objects nested without end", deep, "nested too deeply"},
        {"a reference to nothing",
         header() + "\x0c" + i32(2) + str("L") + "\x05" + i32(1) + str("C") + i32(1) + str("m") + "\x01" +
             i32(2) + "\x09" + i32(7) + "\x0b",
         "missing object"},
        {"root is a string", header() + "\x06" + i32(1) + str("x") + "\x0b", "root object"},
        {"id used twice", header() + "\x06" + i32(1) + str("x") + "\x06" + i32(1) + str("y") + "\x0b",
         "used twice"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        EXPECT_EQ(NrbfReader::Read(c.bytes, &error), nullptr);
        EXPECT_NE(error.find(c.expected), std::string::npos) << "error: " << error;
    }
}

TEST_F(NrbfDotNetTest, FileWrittenByDotNetReadsBack) {
    std::string file = dataDir() + "/dotnet.bin";
    int status = 0;
    std::string out = RunShell("mono '" + DotNetProgram() + "' write '" + file + "' 2>&1", &status);
    ASSERT_EQ(status, 0) << out;
    std::string printed = RunShell("mono '" + DotNetProgram() + "' read '" + file + "'");
    // A missing file becomes empty input, which the reader refuses, so it shows up as a failed
    // read.
    AssetDataPackage::SerializeData d = ReadTable(engine::FileIo::ReadAll(file).value_or(""));
    // The first comparison shows that both readers see the same content in this file, the second
    // that it is the sample table. The data in the .NET program and in SampleTable must therefore
    // be changed together.
    EXPECT_EQ(TableText(d), printed);
    EXPECT_EQ(TableText(d), TableText(SampleTable()));
}

TEST_F(NrbfDotNetTest, FileWrittenHereReadsBackInDotNet) {
    std::string file = dataDir() + "/ours.bin";
    testing_support::WriteTable(file, SampleTable());
    int status = 0;
    // The error stream is merged in so that a .NET exception appears in the failure message. The
    // output is compared as a whole, so a successful run must print nothing but the table.
    std::string printed = RunShell("mono '" + DotNetProgram() + "' read '" + file + "' 2>&1", &status);
    ASSERT_EQ(status, 0) << printed;
    EXPECT_EQ(printed, TableText(SampleTable()));
}
