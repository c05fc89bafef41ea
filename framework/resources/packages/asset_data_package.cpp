/*
 * Keeps one package's units and asset records in memory and converts them to and from the object
 * graph that a table file stores. Loading runs from ReadFile through FromGraph, which checks the
 * graph, to SetSerizlizeData, which refills the members; saving goes the other way through
 * GetSerializeData and ToGraph. Records refer to units by position in m_ABUnitArray, and
 * m_AssetDataMap refers to records by position in m_AssetDataList, so neither vector may be
 * reordered on its own. Lookup keys are lower-cased, while the stored records keep their spelling.
 */
#include "framework/resources/packages/asset_data_package.h"

#include <algorithm>
#include <cctype>

#include "framework/core/log/log.h"
#include "framework/resources/files/project_path_config.h"
#include "framework/resources/files/file_mgr.h"
#include "framework/resources/nrbf/nrbf_reader.h"
#include "framework/resources/saves/serialize_helper.h"

namespace Velorn {
namespace {

using nrbf::BinaryType;
using nrbf::ClassLayout;
using nrbf::ClassObject;
using nrbf::MemberInfo;
using nrbf::ObjectGraph;
using nrbf::PrimitiveType;
using nrbf::Value;

// ToGraph writes both names and FromGraph demands them again, so after a change here, files saved
// under the old name no longer load.
constexpr const char* kUnitClass = "Velorn.ABUnit";
constexpr const char* kAssetClass = "Velorn.AssetData";

MemberInfo Member(const char* name, BinaryType type, PrimitiveType primitive = PrimitiveType::None,
                  std::string className = {}, int32_t library = 0) {
    return MemberInfo{name, type, primitive, std::move(className), library};
}

// A text becomes an object of its own, and the member holds just a reference to it. An empty text
// still gets an object; only nullopt becomes null, which keeps a null md5 apart from an empty one.
Value StringValue(ObjectGraph& g, const std::optional<std::string>& s) {
    return s ? Value::Ref(g.AddString(*s)) : Value::Null();
}

// Reading one record back: any mismatch throws, and the caller reports the file as damaged.
struct Mismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws only when the class has no such member; a member that is present but null is returned,
// and the caller decides whether null is acceptable.
const Value& Need(const ClassObject& c, const char* name) {
    const Value* v = c.Member(name);
    if (!v) throw Mismatch(std::string("member ") + name + " is missing");
    return *v;
}

// The kind must match exactly: an Int32 where Int64 is expected is refused, not widened.
int64_t Number(const ClassObject& c, const char* name, Value::Kind kind) {
    const Value& v = Need(c, name);
    if (v.kind != kind) throw Mismatch(std::string("member ") + name + " has another type");
    return v.number;
}

// Copies the records' texts out of a graph. A graph may name one long string from any number of
// places, so the copies are counted against a budget: what an honest table holds, read from at
// most the longest input accepted, stays well within it.
class TextCopier {
  public:
    static constexpr size_t kBudget = nrbf::NrbfReader::kMaxInput;

    explicit TextCopier(const ObjectGraph& g) : m_Graph(g) {}

    // Null gives nullopt, while a missing member or one that is not a string throws. Text() uses
    // the same path but folds null into an empty string.
    std::optional<std::string> OptionalText(const ClassObject& c, const char* name) {
        return Copy(Need(c, name), std::string("member ") + name);
    }
    std::string Text(const ClassObject& c, const char* name) {
        return OptionalText(c, name).value_or(std::string());
    }

    // The objects of an array member; nullopt for a null array.
    std::optional<std::vector<const ClassObject*>> Objects(const ClassObject& c, const char* name,
                                                           const char* className) const {
        const nrbf::ArrayObject* array = Array(c, name);
        if (!array) return std::nullopt;
        std::vector<const ClassObject*> out;
        out.reserve(array->elements.size());
        for (const Value& v : array->elements) {
            bool ok = true;
            const ClassObject* element = m_Graph.ReadClass(v, className, ok);
            // A null element is refused like one of another class, so callers may dereference each
            // pointer in the result. The pointers are not copies and hold only while the graph
            // lives.
            if (!ok || !element)
                throw Mismatch(std::string("an element of ") + name + " is not a " + className);
            out.push_back(element);
        }
        return out;
    }

    // A null array stays nullopt, but a null element inside an array becomes an empty string, so
    // the count and order of the elements are kept.
    std::optional<std::vector<std::string>> Strings(const ClassObject& c, const char* name) {
        const nrbf::ArrayObject* array = Array(c, name);
        if (!array) return std::nullopt;
        std::vector<std::string> out;
        out.reserve(array->elements.size());
        for (const Value& v : array->elements)
            out.push_back(Copy(v, std::string("an element of ") + name).value_or(std::string()));
        return out;
    }

  private:
    const nrbf::ArrayObject* Array(const ClassObject& c, const char* name) const {
        bool ok = true;
        const nrbf::ArrayObject* array = m_Graph.ReadArray(Need(c, name), ok);
        if (!ok) throw Mismatch(std::string("member ") + name + " is not an array");
        return array;
    }

    std::optional<std::string> Copy(const Value& v, const std::string& what) {
        if (v.isNull()) return std::nullopt;
        const std::string* s =
            v.kind == Value::Kind::Reference ? m_Graph.StringAt(static_cast<int32_t>(v.number)) : nullptr;
        if (!s) throw Mismatch(what + " is not a string");
        // Checked before subtracting, because m_Left is unsigned and would wrap round. With 10
        // bytes left, a text of 10 passes and leaves 0, after which only empty or null texts are
        // accepted. A string referenced twice is counted twice, as it is copied twice.
        if (s->size() > m_Left)
            throw Mismatch("the texts of the table add up to more than " + std::to_string(kBudget >> 20) +
                           " MB");
        m_Left -= s->size();
        return *s;
    }

    const ObjectGraph& m_Graph;
    size_t m_Left = kBudget;
};

}  // namespace

// Builds the layouts first, then the objects. Records of one class share a layout, and their
// values are matched to its members by position, so a member added or moved in a layout needs the
// same change in the value list below and in FromGraph.
nrbf::ObjectGraph AssetDataPackage::SerializeData::ToGraph() const {
    ObjectGraph g;
    int32_t library = g.AddLibrary(kLibraryName);
    auto rootLayout = std::make_shared<ClassLayout>(
        ClassLayout{kClassName,
                    library,
                    {Member("m_Key", BinaryType::String),
                     Member("m_ABUnitArray", BinaryType::Class, PrimitiveType::None,
                            std::string(kUnitClass) + "[]", library),
                     Member("m_AssetDataArray", BinaryType::Class, PrimitiveType::None,
                            std::string(kAssetClass) + "[]", library),
                     Member("m_BuildTime", BinaryType::Primitive, PrimitiveType::Int64)}});
    auto unitLayout = std::make_shared<ClassLayout>(ClassLayout{
        kUnitClass,
        library,
        {Member("abName", BinaryType::String), Member("abDepends", BinaryType::StringArray),
         Member("md5", BinaryType::String), Member("buildTime", BinaryType::Primitive, PrimitiveType::Int64),
         Member("fileSize", BinaryType::Primitive, PrimitiveType::Int32)}});
    auto assetLayout = std::make_shared<ClassLayout>(
        ClassLayout{kAssetClass,
                    library,
                    {Member("m_AssetName", BinaryType::String),
                     Member("m_AbIndex", BinaryType::Primitive, PrimitiveType::Int32),
                     Member("m_AssetType", BinaryType::Primitive, PrimitiveType::Int16)}});

    // The root goes in without values so that it has its id before the texts, units and records
    // are added. Its values are filled in at the end through g.objects, since AddClass was given a
    // copy and changing the local root would not reach the graph.
    ClassObject root{rootLayout, {}};
    int32_t rootId = g.AddClass(root);
    g.rootId = rootId;
    // Same order as the root layout: slots 1 and 2 are the unit and record arrays, which stay null
    // when the package data has none.
    std::vector<Value> values{StringValue(g, m_Key), Value::Null(), Value::Null(), Value::Int64(m_BuildTime)};
    if (m_ABUnitArray) {
        nrbf::ArrayObject units{BinaryType::Class, kUnitClass, library, {}};
        for (const ABUnit& u : *m_ABUnitArray) {
            Value depends = Value::Null();
            if (u.abDepends) {
                nrbf::ArrayObject names{BinaryType::String, {}, 0, {}};
                for (auto& d : *u.abDepends)
                    names.elements.push_back(Value::Ref(g.AddString(d)));
                depends = Value::Ref(g.AddArray(std::move(names)));
            }
            units.elements.push_back(
                Value::Ref(g.AddClass(ClassObject{unitLayout,
                                                  {StringValue(g, u.abName), depends, StringValue(g, u.md5),
                                                   Value::Int64(u.buildTime), Value::Int32(u.fileSize)}})));
        }
        values[1] = Value::Ref(g.AddArray(std::move(units)));
    }
    if (m_AssetDataArray) {
        nrbf::ArrayObject assets{BinaryType::Class, kAssetClass, library, {}};
        for (const AssetData& a : *m_AssetDataArray) {
            assets.elements.push_back(Value::Ref(g.AddClass(ClassObject{
                assetLayout,
                {StringValue(g, a.m_AssetName), Value::Int32(a.m_AbIndex), Value::Int16(a.m_AssetType)}})));
        }
        values[2] = Value::Ref(g.AddArray(std::move(assets)));
    }
    std::get<ClassObject>(g.objects.at(rootId)).values = std::move(values);
    return g;
}

// Leaves out untouched when the root is of another class. After a mismatch, out may be partly
// filled, so use it only when the result is true. An empty error with a false result means there
// was no root of this class.
bool AssetDataPackage::SerializeData::FromGraph(const nrbf::ObjectGraph& g, SerializeData& out,
                                                std::string& error) {
    error.clear();
    const ClassObject* root = g.root();
    if (!root || root->layout->className != kClassName) return false;
    try {
        TextCopier copy(g);
        out = SerializeData();
        out.m_Key = copy.Text(*root, "m_Key");
        out.m_BuildTime = Number(*root, "m_BuildTime", Value::Kind::Int64);
        if (auto units = copy.Objects(*root, "m_ABUnitArray", kUnitClass)) {
            out.m_ABUnitArray.emplace();
            for (const ClassObject* u : *units) {
                ABUnit unit;
                unit.abName = copy.Text(*u, "abName");
                unit.abDepends = copy.Strings(*u, "abDepends");
                unit.md5 = copy.OptionalText(*u, "md5");
                unit.buildTime = Number(*u, "buildTime", Value::Kind::Int64);
                unit.fileSize = static_cast<int32_t>(Number(*u, "fileSize", Value::Kind::Int32));
                out.m_ABUnitArray->push_back(std::move(unit));
            }
        }
        // Units have to be read before the records so that each index can be checked: with three
        // units, 0 to 2 pass and 3 throws. Without a unit array the count is 0 and any record is
        // refused. Testing for a negative first keeps the cast to size_t from turning it into a
        // huge number.
        size_t unitCount = out.m_ABUnitArray ? out.m_ABUnitArray->size() : 0;
        if (auto assets = copy.Objects(*root, "m_AssetDataArray", kAssetClass)) {
            out.m_AssetDataArray.emplace();
            for (const ClassObject* a : *assets) {
                AssetData data;
                data.m_AssetName = copy.Text(*a, "m_AssetName");
                data.m_AbIndex = static_cast<int>(Number(*a, "m_AbIndex", Value::Kind::Int32));
                data.m_AssetType = static_cast<short>(Number(*a, "m_AssetType", Value::Kind::Int16));
                if (data.m_AbIndex < 0 || static_cast<size_t>(data.m_AbIndex) >= unitCount)
                    throw Mismatch("the record " + data.m_AssetName + " names a unit that does not exist");
                out.m_AssetDataArray->push_back(std::move(data));
            }
        }
        return true;
    } catch (const Mismatch& m) {
        error = m.what();
        return false;
    } catch (const std::bad_alloc&) {
        error = "out of memory";
        return false;
    }
}

// Works byte by byte. Taking each char as unsigned char matters, because std::tolower has
// undefined behaviour for negative values other than EOF.
std::string AssetDataPackage::Lower(const std::string& text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

AssetDataPackage::AssetDataPackage(std::string key, std::string exportPath, int64_t buildTime)
    : m_Key(std::move(key)), m_BuildTime(buildTime), m_ExportPath(std::move(exportPath)) {}

// For a package read from a table: the export path stays empty, so Save puts the file directly
// under its output folder.
AssetDataPackage::AssetDataPackage(const SerializeData& data, std::string folderPath)
    : m_FolderPath(std::move(folderPath)) {
    SetSerizlizeData(data);
}

// Empties the contents but keeps the key, build time and both paths. Pointers handed out earlier
// to units or records are invalid afterwards.
void AssetDataPackage::Reset() {
    if (m_ABUnitArray) m_ABUnitArray->clear();
    if (m_AssetDataList) m_AssetDataList->clear();
    m_AssetDataMap.clear();
}

// Units are replaced before the records are added, because AddAssetData looks up unit names when
// it reports a duplicate. Of records whose names differ only in case, the first is kept. When data
// has no record array, the present records stay as they are.
void AssetDataPackage::SetSerizlizeData(const SerializeData& data) {
    m_Key = data.m_Key;
    m_BuildTime = data.m_BuildTime;
    m_ABUnitArray = std::make_unique<std::vector<ABUnit>>(data.m_ABUnitArray ? *data.m_ABUnitArray
                                                                             : std::vector<ABUnit>());
    if (data.m_AssetDataArray) {
        m_AssetDataList = std::make_unique<std::vector<AssetData>>();
        m_AssetDataMap.clear();
        for (const AssetData& record : *data.m_AssetDataArray)
            AddAssetData(record);
    }
}

AssetDataPackage::SerializeData AssetDataPackage::GetSerializeData() const {
    SerializeData data;
    data.m_Key = m_Key;
    data.m_BuildTime = m_BuildTime;
    // A missing unit array is saved as an empty one, while a missing record list stays missing.
    data.m_ABUnitArray = m_ABUnitArray ? *m_ABUnitArray : std::vector<ABUnit>();
    if (m_AssetDataList) data.m_AssetDataArray = *m_AssetDataList;
    return data;
}

// Returns the unit's position, or -1 for an empty name. If a record already has this name in any
// case, its index is returned and the new dependencies, checksum, size and time are ignored.
int AssetDataPackage::AddAssetBundleName(const std::string& name,
                                         const std::optional<std::vector<std::string>>& depends,
                                         const std::string& md5, int fileSize, int64_t buildTime) {
    if (name.empty()) return -1;
    if (!m_ABUnitArray) m_ABUnitArray = std::make_unique<std::vector<ABUnit>>();
    if (const AssetData* existing = GetAssetData(name)) return existing->m_AbIndex;
    // Growing the vector may move the units, so pointers from GetABUnit do not survive an
    // addition.
    m_ABUnitArray->emplace_back(name, depends, md5, fileSize, buildTime);
    int index = static_cast<int>(m_ABUnitArray->size()) - 1;
    // The unit is also recorded under its own name, with type 0; this is what lets UnitOf find it
    // by unit name as well as by asset name.
    AddAssetData(AssetData(name, 0, index));
    return index;
}

bool AssetDataPackage::AddAssetData(const AssetData& data) {
    if (!m_AssetDataList) m_AssetDataList = std::make_unique<std::vector<AssetData>>();
    std::string key = Lower(data.m_AssetName);
    if (!key.empty() && key.back() == ' ') Log::e("Asset Name Is InValid:{0}", key);
    auto it = m_AssetDataMap.find(key);
    if (it == m_AssetDataMap.end()) {
        // The size before push_back is the position the record is about to take: 0 for the first,
        // 1 for the second. Swapping the two lines would make each entry point one past its
        // record.
        m_AssetDataMap.emplace(key, m_AssetDataList->size());
        m_AssetDataList->push_back(data);
        return true;
    }
    // The first record wins; the new one is only reported. Its index has not been checked here, so
    // unitName gives an empty text for one out of range.
    const AssetData& old = (*m_AssetDataList)[it->second];
    auto unitName = [this](int index) {
        return m_ABUnitArray && index >= 0 && static_cast<size_t>(index) < m_ABUnitArray->size()
                   ? (*m_ABUnitArray)[static_cast<size_t>(index)].abName
                   : std::string();
    };
    std::string oldUnit = unitName(old.m_AbIndex);
    std::string message = Format("Already Add AssetData :{0} \n OldAB:{1}      NewAB:{2}", data.m_AssetName,
                                 oldUnit, unitName(data.m_AbIndex));
    if (data.m_AssetName.ends_with("spritesdata") || oldUnit.find("anim") != std::string::npos)
        Log::w("{0}", message);
    else
        Log::e("{0}", message);
    return false;
}

const AssetData* AssetDataPackage::GetAssetData(const std::string& name) const {
    return GetAssetDataExact(Lower(name));
}

// Keys are stored lower-cased, so the caller must pass the name in that form. The pointer holds
// until the next record is added or the package is reset.
const AssetData* AssetDataPackage::GetAssetDataExact(const std::string& key) const {
    auto it = m_AssetDataMap.find(key);
    return it == m_AssetDataMap.end() ? nullptr : &(*m_AssetDataList)[it->second];
}

// Goes from name to record to unit index to unit. Returns null when the name is unknown or the
// index lies outside the unit array, which AddAssetData does not rule out.
const ABUnit* AssetDataPackage::UnitOf(const std::string& assetName) const {
    const AssetData* data = GetAssetData(assetName);
    if (!data || !m_ABUnitArray || data->m_AbIndex < 0 ||
        static_cast<size_t>(data->m_AbIndex) >= m_ABUnitArray->size())
        return nullptr;
    return &(*m_ABUnitArray)[static_cast<size_t>(data->m_AbIndex)];
}

ABUnit* AssetDataPackage::GetABUnit(const std::string& assetName) {
    // Casting const away is allowed because this method is not const and the units themselves are
    // not const objects.
    return const_cast<ABUnit*>(UnitOf(assetName));
}

std::vector<ABUnit>& AssetDataPackage::GetAllABUnit() {
    if (!m_ABUnitArray) m_ABUnitArray = std::make_unique<std::vector<ABUnit>>();
    return *m_ABUnitArray;
}

// Compares unit names exactly, case included, in a scan of the whole array, unlike the lookups
// through the map.
int AssetDataPackage::GetAssetBundleIndex(const std::string& name) const {
    if (m_ABUnitArray) {
        for (size_t i = 0; i < m_ABUnitArray->size(); ++i) {
            if ((*m_ABUnitArray)[i].abName == name) return static_cast<int>(i);
        }
    }
    Log::w("Failed Find AssetBundleIndex By Name:{0}", name);
    return -1;
}

// The asset merely has to be recorded in this package; index is used as given and not compared
// with the asset's own. The name must already be lower-cased, and the output is left alone on
// failure.
bool AssetDataPackage::GetAssetBundleName(const std::string& assetName, int index, std::string& name) const {
    if (!GetAssetDataExact(assetName) || !m_ABUnitArray || index < 0 ||
        static_cast<size_t>(index) >= m_ABUnitArray->size())
        return false;
    name = (*m_ABUnitArray)[static_cast<size_t>(index)].abName;
    return true;
}

bool AssetDataPackage::GetAssetBundlePath(const std::string& assetName, std::string& path) const {
    const ABUnit* unit = UnitOf(assetName);
    if (!unit) return false;
    path = m_FolderPath + unit->abName;
    return true;
}

bool AssetDataPackage::GetAssetBundleDepends(const std::string& abName,
                                             std::optional<std::vector<std::string>>& depends) const {
    const ABUnit* unit = UnitOf(abName);
    if (!unit) return false;
    // True with depends at nullopt means a known unit without dependencies; false means no unit
    // was found, which lets a table go on to its next package.
    depends = unit->abDepends;
    return true;
}

std::optional<AssetDataPackage::SerializeData> AssetDataPackage::ReadFile(const std::string& path) {
    std::shared_ptr<nrbf::ObjectGraph> graph =
        SerializeHelper::DeserializeBinary(FileMgr::S()->OpenReadStream(path));
    if (!graph) {
        Log::e("Failed Deserialize AssetDataTable:{0}", path);
        return std::nullopt;
    }
    SerializeData data;
    std::string error;
    if (!SerializeData::FromGraph(*graph, data, error)) {
        // An error text is there only for a damaged record; a root of another class gets just the
        // general line below.
        if (!error.empty()) Log::e("SerializationException: {0}", error);
        Log::e("Failed Load AssetDataTable:{0}", path);
        return std::nullopt;
    }
    return data;
}

bool AssetDataPackage::LoadFromFile(const std::string& path) {
    std::optional<SerializeData> data = ReadFile(path);
    if (!data) return false;
    // Reading comes first, so a failed load leaves the package unchanged. The reset is needed
    // because SetSerizlizeData keeps the old records when the file has no record array, and their
    // indexes would then point into the new units.
    Reset();
    SetSerizlizeData(*data);
    return true;
}

// The folder and export path are joined with nothing between them: "out/" and "ui" give a file in
// out/ui, "out" and "ui" one in outui. Failure is only logged, so the caller is not told.
void AssetDataPackage::Save(const std::string& outFolder) const {
    std::string path = Format("{0}{1}/{2}", outFolder, m_ExportPath, ProjectPathConfig::abConfigfileName());
    nrbf::ObjectGraph graph = GetSerializeData().ToGraph();
    if (SerializeHelper::SerializeBinary(path, &graph))
        Log::i("Success Save AssetDataTable:{0}", path);
    else
        Log::e("Failed Save AssetDataTable:{0}", path);
}

void AssetDataPackage::Dump() const {
    std::string text = Format("#DUMP AssetDataGroup :{0}\n", m_Key);
    text += " #DUMP AssetBundleNameArray BEGIN\n";
    if (m_ABUnitArray) {
        for (const ABUnit& u : *m_ABUnitArray)
            text += u.ToString() + "\n";
    }
    text += " #DUMP AssetBundleNameArray END\n";
    text += " #DUMP AssetBundleNameArray BEGIN\n";
    if (m_AssetDataList) {
        for (const AssetData& a : *m_AssetDataList)
            text += Lower(a.m_AssetName) + "\n";
    }
    text += " #DUMP AssetBundleNameArray END\n";
    text += "#DUMP AssetDataGroup END";
    Log::i(FormatArg(text));
}

}  // namespace Velorn
