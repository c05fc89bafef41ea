/*
 * Moves JSON text and binary object graphs between memory and storage for the templates in the
 * header. The JSON readers for a path, a stream and a FileMgr path differ in how they fetch bytes,
 * then meet in DecodeStored, which strips the mark, checks for emptiness and decrypts; the
 * header's Map parses what comes out. Writing runs the other way, through EncodeJsonText to an
 * atomic write. Both directions ask UsablePhrases before they touch the cipher. JSON problems end
 * as a log line and an empty or false answer, while SerializeBinary lets its errors reach the
 * caller.
 */
#include "framework/resources/saves/serialize_helper.h"

#include <filesystem>
#include <fstream>

#include "engine/core/exceptions.h"
#include "engine/core/reset_hooks.h"
#include "engine/io/file_io.h"
#include "framework/resources/config/deploy_settings.h"
#include "framework/resources/saves/encrypt_util.h"
#include "framework/resources/files/file_mgr.h"
#include "framework/resources/nrbf/nrbf_reader.h"
#include "framework/resources/nrbf/nrbf_writer.h"

namespace Velorn {
namespace {

// A leading mark would make encrypted text invalid Base64, since its bytes lie outside the
// alphabet. A file of just these three bytes becomes empty text, which DecodeStored then reports
// as Empty.
std::string StripByteOrderMark(const std::string& bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
    return bytes;
}

// The whole stream, at most `limit` bytes (one more tells that it was longer).
std::string ReadStream(std::istream& in, size_t limit) {
    std::string out;
    char buffer[65536];
    while (in && out.size() <= limit) {
        in.read(buffer, sizeof buffer);
        // The last read normally comes up short and puts the stream in a failed state, yet its
        // bytes still count, so gcount decides how much is appended. A stream of 70000 bytes gives
        // 65536, then 4464, and then the loop ends.
        out.append(buffer, static_cast<size_t>(in.gcount()));
    }
    return out;
}

// Set while the unusable phrase settings have been reported, so that the error shows once.
bool& PhraseProblemReported() {
    // The flag lives on the heap and is never freed, so the pointer held by the reset hook stays
    // valid. The hook clears the flag, which lets the error be logged again after a reset.
    static bool* reported = [] {
        auto* r = new bool(false);
        engine::ResetHooks::AddPersistent([r] { *r = false; });
        return r;
    }();
    return *reported;
}

}  // namespace

std::optional<SerializeHelper::CipherPhrases> SerializeHelper::UsablePhrases() {
    CipherPhrases phrases{DeploySettings::Get(DeploySettings::SaveKeyPhrase),
                          DeploySettings::Get(DeploySettings::SaveIvPhrase)};
    std::string problem;
    // The key phrase is checked before the IV phrase and the loop stops at the first bad one, so
    // one message names one setting.
    for (auto [name, value] : {std::pair{DeploySettings::SaveKeyPhrase, &phrases.key},
                               std::pair{DeploySettings::SaveIvPhrase, &phrases.iv}}) {
        if (value->empty()) {
            problem = "is missing";
        } else {
            try {
                // The derived key is thrown away; the call is a trial that throws when the phrase
                // gives fewer than 16 Base64 characters. Nine bytes make 12 characters and fail,
                // ten bytes make 16 and pass.
                EncryptUtil::DeriveKey(*value);
            } catch (const std::exception&) {
                problem = "is too short (it needs at least 10 bytes)";
            }
        }
        if (!problem.empty()) {
            problem = Format("{0} {1} (set it in {2} or the environment variable {3})", name, problem,
                             DeploySettings::PATH, DeploySettings::EnvironmentName(name));
            break;
        }
    }
    bool& reported = PhraseProblemReported();
    if (problem.empty()) {
        // Usable phrases clear the flag, so settings that break again later are reported anew.
        reported = false;
        return phrases;
    }
    if (!reported) {
        reported = true;
        Log::e(
            "The saved-data cipher setting {0}; saved files are left untouched and nothing is saved "
            "until it is usable",
            problem);
    }
    return std::nullopt;
}

// The result is optional so that unusable phrases cannot be mistaken for text that is merely
// empty; the caller must not write anything on nullopt.
std::optional<std::string> SerializeHelper::EncodeJsonText(const std::string& text, bool encry) {
    if (!encry) return text;
    std::optional<CipherPhrases> phrases = UsablePhrases();
    if (!phrases) return std::nullopt;
    return EncryptUtil::AesStr(text, phrases->key, phrases->iv);
}

bool SerializeHelper::WriteJsonText(const std::string& path, const std::string& text, bool encry) {
    try {
        std::optional<std::string> stored = EncodeJsonText(text, encry);
        // No log line here, because UsablePhrases has already reported the problem or did so on an
        // earlier call.
        if (!stored) return false;
        std::string error;
        // The exception is caught just below, so a failed write is logged like a cipher error and
        // the caller sees false.
        if (!engine::FileIo::WriteAtomic(path, *stored, &error)) throw engine::IOException(error);
        return true;
    } catch (const std::exception& e) {
        Log::e(e);
        return false;
    }
}

void SerializeHelper::Failed(const std::exception& e, ReadResult* result) {
    Log::e(e);
    Log::w("DeserializeJson Failed!");
    if (result) *result = ReadResult::Failed;
}

std::optional<std::string> SerializeHelper::DecodeStored(const std::string& bytes, bool encry,
                                                         ReadResult* result) {
    std::string text = StripByteOrderMark(bytes);
    // Emptiness is tested before the phrases, so an empty file reads as Empty even while the
    // cipher settings are unusable. On success the result is left alone here; Map sets Read once
    // the JSON has also parsed.
    if (text.empty()) {
        if (result) *result = ReadResult::Empty;
        return std::nullopt;
    }
    if (!encry) return text;
    std::optional<CipherPhrases> phrases = UsablePhrases();
    if (!phrases) {
        // Kept apart from Failed, because a caller may replace a damaged file but must keep one
        // that could not be decrypted for want of settings.
        if (result) *result = ReadResult::Unconfigured;
        return std::nullopt;
    }
    try {
        return EncryptUtil::UnAesStr(text, phrases->key, phrases->iv);
    } catch (const std::exception& e) {
        Failed(e, result);
        return std::nullopt;
    }
}

std::optional<std::string> SerializeHelper::ReadJsonFile(const std::string& path, bool encry,
                                                         ReadResult* result, std::string* refusal) {
    if (path.empty()) {
        Log::w("DeserializeJson Without Valid Path.");
        if (result) *result = ReadResult::NoPath;
        return std::nullopt;
    }
    engine::FileIo::RemoveStaleTemporaries(path);
    engine::FileIo::ReadFailure failure = engine::FileIo::ReadFailure::None;
    std::string error;
    std::optional<std::string> bytes =
        engine::FileIo::ReadAll(path, engine::FileLimits::kSavedRecord, &failure, &error);
    if (!bytes) {
        if (failure == engine::FileIo::ReadFailure::Missing) {
            // A missing file is reported through the result alone, without a log line.
            if (result) *result = ReadResult::Missing;
            return std::nullopt;
        }
        if (failure == engine::FileIo::ReadFailure::Refused) {
            // Whoever asked decides what becomes of it, and says so.
            if (result) *result = ReadResult::Refused;
            if (refusal) *refusal = error;
            return std::nullopt;
        }
        // Failed logs the error and stores ReadResult::Failed, so the next line has to come after
        // it. In the other order an intact file that could not be opened would count as damaged
        // and might be replaced.
        Failed(engine::IOException(Format("Cannot read {0}: {1}", path, error)), result);
        if (result) *result = ReadResult::Unreadable;
        return std::nullopt;
    }
    return DecodeStored(*bytes, encry, result);
}

std::optional<std::string> SerializeHelper::ReadJsonStream(std::unique_ptr<std::istream> stream, bool encry) {
    if (!stream) return std::nullopt;
    std::string bytes = ReadStream(*stream, nrbf::NrbfReader::kMaxInput);
    // Closes the source before decoding, as the bytes are already in memory.
    stream.reset();
    return DecodeStored(bytes, encry, nullptr);
}

std::optional<std::string> SerializeHelper::ReadJsonRelative(const std::string& path, bool encry) {
    std::optional<std::string> bytes = FileMgr::S()->ReadSync(path);
    if (!bytes) return std::nullopt;
    return DecodeStored(*bytes, encry, nullptr);
}

bool SerializeHelper::SerializeBinary(const std::string& path, const nrbf::ObjectGraph* obj) {
    if (path.empty()) {
        Log::w("SerializeBinary Without Valid Path.");
        return false;
    }
    if (!obj) {
        Log::w("SerializeBinary obj is Null.");
        return false;
    }
    std::string bytes;
    // The writer's std::invalid_argument is turned into the engine's exception type; other
    // exceptions pass through unchanged. Unlike WriteJsonText, nothing is logged here, so callers
    // need their own handler.
    try {
        bytes = nrbf::NrbfWriter::Write(*obj);
    } catch (const std::invalid_argument& e) {
        throw engine::ArgumentException(e.what());
    }
    std::string error;
    if (!engine::FileIo::WriteAtomic(path, bytes, &error)) throw engine::IOException(error);
    return true;
}

std::shared_ptr<nrbf::ObjectGraph> SerializeHelper::DeserializeBinary(std::unique_ptr<std::istream> stream) {
    if (!stream) {
        Log::w("DeserializeBinary Failed!");
        return nullptr;
    }
    std::string bytes = ReadStream(*stream, nrbf::NrbfReader::kMaxInput);
    stream.reset();
    if (bytes.empty()) {
        Log::w("DeserializeBinary Failed!");
        return nullptr;
    }
    std::string error;
    std::shared_ptr<nrbf::ObjectGraph> graph = nrbf::NrbfReader::Read(bytes, &error);
    if (!graph) {
        Log::e("SerializationException: {0}", error);
        Log::w("DeserializeBinary Failed!");
    }
    return graph;
}

std::shared_ptr<nrbf::ObjectGraph> SerializeHelper::DeserializeBinary(const std::string& path) {
    if (path.empty()) {
        Log::w("DeserializeBinary Without Valid Path.");
        return nullptr;
    }
    if (!engine::FileIo::Exists(path)) {
        Log::w("DeserializeBinary File Not Exit.");
        return nullptr;
    }
    // Reading and parsing share one error text: the parser runs only if the read succeeded, so the
    // warning below carries the message of the step that failed.
    std::string error;
    std::optional<std::string> bytes =
        engine::FileIo::ReadAll(path, engine::FileLimits::kAssetTable, nullptr, &error);
    std::shared_ptr<nrbf::ObjectGraph> graph = bytes ? nrbf::NrbfReader::Read(*bytes, &error) : nullptr;
    if (!graph) Log::w("DeserializeBinary Failed:{0}", error);
    return graph;
}

}  // namespace Velorn
