#pragma once
// Case files: entries of the dictionary tree whose name is the case-relative path ("system/controlDict")
// and which write themselves below a case directory.
#include <string>

#include "dictionary/DictionaryTree.hpp"

namespace DUVA {

class RawFile;

// Finds a file of a session's file map by its case-relative path; null when it has none.
using CaseFileLookup = RawFile* (*)(void* session, const std::string& path);
// Installed by the session class so that links can find their targets without knowing it.
void setCaseFileLookup(CaseFileLookup lookup);
RawFile* findCaseFile(void* session, const std::string& path);

// A text (the entry value) written unchanged.
class RawFile : public List
{
public:
    explicit RawFile(const std::string& path);
    ~RawFile() override;

    using List::write;
    // Writes below directory (its own path appended); messages go to the session.
    virtual bool write(void* session, const std::string& directory, Format format);
};

// A dictionary rendered from its entries below the OpenFOAM banner.
class File : public RawFile
{
public:
    explicit File(const std::string& path);
    ~File() override;

    using RawFile::write;
    bool write(void* session, const std::string& directory, Format format) override;

    using RawFile::copy;
    // Deep copy of other's entries, keeping this file's own path.
    virtual File* copy(File* other);

    // The banner, the entries and the closing line, as the file is written.
    std::string render(Format format);
};

// A dictionary with a FoamFile header; can read an OpenFOAM dictionary from disk.
class FileWithHeader : public File
{
public:
    FileWithHeader(const std::string& path, const std::string& className);
    ~FileWithHeader() override;

    using File::write;
    bool write(void* session, const std::string& directory, Format format) override;

    using File::read;
    // Appends the entries of the OpenFOAM dictionary at path (on disk) after this file's own.
    virtual bool read(void* session, const std::string& path);

    std::string className;
};

// A dictionary that includes another case file by relative path and takes over its header.
class FileLink : public File
{
public:
    FileLink(const std::string& target, const std::string& path);
    ~FileLink() override;

    using File::write;
    bool write(void* session, const std::string& directory, Format format) override;

    std::string target;
};

// A copy of a file from outside the case; target holds the source path.
class ExternalFile : public FileLink
{
public:
    ExternalFile(const std::string& source, const std::string& path, bool removeSource);
    ~ExternalFile() override;

    using FileLink::write;
    bool write(void* session, const std::string& directory, Format format) override;

    bool removeSource;
};

}  // namespace DUVA
