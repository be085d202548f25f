// The base of every record that is kept between sessions.

#pragma once

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "foundation/essentials/save_file.h"

#include <filesystem>
#include <string_view>

namespace Quorrel::Essentials {

/// `T` derives from this, has a default constructor and lists its fields in `Describe`.
template <typename T>
class PersistentDataHelper {
public:
    /// A missing file gives a fresh record. So does one that is empty, damaged or of the wrong shape, or whose record
    /// throws from `AfterRead`; that file is set aside first, so that the next save does not destroy it.
    static T Load(std::string_view fileName)
    {
        const std::filesystem::path path = SaveFile::PathOf(fileName);
        T record = ReadRecord(path);
        record.SetFilePath(path);
        return record;
    }

    static T Load(std::string_view folderName, std::string_view fileName)
    {
        T record = ReadRecord(SaveFile::PathOf(folderName, fileName));
        record.SetFilePath(folderName, fileName);
        return record;
    }

    /// Saves the record as it is now. A failure is logged as a fault and leaves the old file whole.
    /// `debugMode` also leaves the plain JSON beside the file.
    virtual void Save(bool debugMode = false)
    {
        if (FilePath.empty())
            return LogFault("Could not save a " + ShortTypeName(typeid(T)) + " that has no file");
        RunGuarded([&] {
            Platform::Storage::Producer json = CaptureJson();
            if (debugMode)
                Platform::Storage::Current().Write(FilePath.string() + ".txt", json);
            SaveFile::Write(FilePath, std::move(json));
        });
    }

    /// Deletes the file; the record in memory stays as it is.
    void Clear()
    {
        if (!FilePath.empty())
            SaveFile::Delete(FilePath);
    }

    void SetFilePath(std::filesystem::path path) { FilePath = std::move(path); }

    void SetFilePath(std::string_view folderName, std::string_view fileName)
    {
        FilePath = SaveFile::PathOf(folderName, fileName);
        Platform::Storage::Current().CreateFolder(FilePath.parent_path());
    }

    std::filesystem::path FilePath;

protected:
    PersistentDataHelper() = default;
    PersistentDataHelper(const PersistentDataHelper&) = default;
    PersistentDataHelper& operator=(const PersistentDataHelper&) = default;
    virtual ~PersistentDataHelper() = default;

    /// The part of a save that is done in the frame. A large record can answer with a cheap snapshot of itself and
    /// leave the writing of its JSON to the producer.
    virtual Platform::Storage::Producer CaptureJson()
    {
        return [json = ToJson(static_cast<T&>(*this))]() mutable { return std::move(json); };
    }

    /// For `CaptureJson`: copies the record now and writes its JSON off the frame.
    Platform::Storage::Producer CaptureCopy() const
    {
        return [copy = std::make_shared<T>(static_cast<const T&>(*this))] { return ToJson(*copy); };
    }

private:
    static T ReadRecord(const std::filesystem::path& path)
    {
        try {
            if (const std::optional<std::string> text = SaveFile::Read(path)) {
                std::optional<T> record = FromJson<std::optional<T>>(*text);
                if (!record)
                    throw RecordError("expected an object");
                return std::move(*record);
            }
        } catch (const std::exception& error) {
            Platform::Storage::Current().SetAside(path, error.what());
        }
        return T();
    }
};

} // namespace Quorrel::Essentials
