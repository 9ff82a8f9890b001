#include "dictionary/CaseFiles.hpp"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <system_error>

#include "dictionary/FoamReader.hpp"
#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runtime/MessageStream.hpp"

namespace DUVA {

namespace {

CaseFileLookup caseFileLookup = nullptr;

const char* const separatorLine =
    "// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //";

// ctime form without its line end; ctime's buffer is shared, so one caller at a time.
std::string localTimeText()
{
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    const std::time_t now = std::time(nullptr);
    const char* stamp = std::ctime(&now);
    std::string text = stamp ? stamp : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// The whole content of a file; false when it cannot be opened or read (a directory, say).
bool readWhole(const std::string& path, std::string& text)
{
    if (os::is_directory(path)) return false;
    os::file in(path, std::ios_base::in | std::ios_base::binary);
    if (!in.is_open()) return false;
    std::ostringstream content;
    content << in.rdbuf();  // stream insertion turns read errors into a failed state
    if (content.fail() && in.peek() != std::char_traits<char>::eof()) return false;
    text = content.str();
    return true;
}

bool isSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

void setCaseFileLookup(CaseFileLookup lookup) { caseFileLookup = lookup; }

RawFile* findCaseFile(void* session, const std::string& path)
{
    return caseFileLookup && session ? caseFileLookup(session, path) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// RawFile

RawFile::RawFile(const std::string& path) : List(path) {}
RawFile::~RawFile() = default;

bool RawFile::write(void* session, const std::string& directory, Format /*format*/)
{
    std::string target = directory.empty() ? std::string(".") : directory;
    if (!isSeparator(target.back())) target += os::pathsep;
    target += name;
    Info(session) << "Writing file \"" << target << "\"...";
    // The file system's reason is reported by the write itself, once.
    return os::init_file(session, target, value);
}

// ---------------------------------------------------------------------------------------------
// File

File::File(const std::string& path) : RawFile(path) {}
File::~File() = default;

std::string File::render(Format format)
{
    std::ostringstream out;
    out << "/*--------------------------------*- C++ -*----------------------------------*\\\n"
        << "  =========                 |\n"
        << "  \\\\      /  F ield         | OpenFOAM: The Open Source CFD Toolbox\n"
        << "   \\\\    /   O peration     | Website:  https://www.openfoam.com\n"
        << "    \\\\  /    A nd           | Version:  dev\n"
        << "     \\\\/     M anipulation  |\n"
        << " *---------------------------------------------------------------------------*\n"
        << "   File created by Tarnwell  on   " << localTimeText() << "\n"
        << std::string(21, ' ') << "https://www.tarnwell.com\n"
        << " *---------------------------------------------------------------------------*\n"
        << "\\*---------------------------------------------------------------------------*/\n";
    for (Item* entry : children) {
        entry->write(out, format);
        if (entry->name == "FoamFile") out << separatorLine << "\n\n";
    }
    out << "// ************************************************************************* //\n";
    return out.str();
}

bool File::write(void* session, const std::string& directory, Format format)
{
    value = render(format);
    return RawFile::write(session, directory, format);
}

File* File::copy(File* other)
{
    const std::string path = name;
    Item::copy(other);
    name = path;
    return this;
}

// ---------------------------------------------------------------------------------------------
// FileWithHeader

FileWithHeader::FileWithHeader(const std::string& path, const std::string& className)
    : File(path), className(className)
{
    const size_t slash = path.rfind('/');
    const std::string location = slash == std::string::npos ? "unknown" : path.substr(0, slash);
    const std::string object = slash == std::string::npos ? "unknown" : path.substr(slash + 1);
    auto* header = new Block("FoamFile");
    header->appendItem(new Item("version", "2.0"));
    header->appendItem(new Item("format", "ascii"));
    header->appendItem(new Item("class", className));
    header->appendItem(new Item("location", "\"" + location + "\""));
    header->appendItem(new Item("object", object));
    appendItem(header);
}

FileWithHeader::~FileWithHeader() = default;

bool FileWithHeader::write(void* session, const std::string& directory, Format format)
{
    return File::write(session, directory, format);
}

bool FileWithHeader::read(void* session, const std::string& path)
{
    std::string text;
    if (!readWhole(path, text)) {
        Error(session) << "File \"" << path << "\" not found.";
        return false;
    }
    Block dictionary("");
    if (!dictionary.read(foamTokens(removeFoamComments(text)))) return false;
    if (dictionary.children.empty() || dictionary.children.front()->name != "FoamFile") {
        Error(session) << "File \"" << path << "\" is not a valid OpenFOAM file.";
        return false;
    }
    // The header read from disk gives way to this file's own; the rest moves over in order.
    for (size_t i = 1; i < dictionary.children.size(); ++i) appendItem(dictionary.children[i]);
    delete dictionary.children.front();
    dictionary.children.clear();
    return true;
}

// ---------------------------------------------------------------------------------------------
// FileLink

FileLink::FileLink(const std::string& target, const std::string& path) : File(path), target(target)
{
    // Skip the leading folders both paths share; a target with no further folder ends the walk.
    size_t position = 0;
    for (;;) {
        const size_t targetEnd = target.find_first_of("\\/", position);
        const size_t pathEnd = path.find_first_of("\\/", position);
        if (targetEnd == std::string::npos || pathEnd == std::string::npos) break;
        if (target.compare(0, targetEnd, path, 0, pathEnd) != 0) break;
        position = pathEnd + 1;
    }
    std::string relative;
    for (size_t i = position; i < path.size(); ++i)
        if (isSeparator(path[i])) relative += "../";
    relative += target.substr(position);
    appendItem(new Incl(relative));
}

FileLink::~FileLink() = default;

bool FileLink::write(void* session, const std::string& directory, Format format)
{
    RawFile* linked = findCaseFile(session, target);
    if (!linked) {
        Warning(session) << "File \"" << target << "\" referenced by \"" << name << "\" does not (yet?) exist.";
    } else {
        const bool hasHeader = !children.empty() && children.front()->name == "FoamFile";
        Item* header = linked->children.empty() ? nullptr : linked->children.front();
        if (!hasHeader && header && header->name == "FoamFile" && dynamic_cast<Block*>(header)) {
            auto* copied = new Block("");
            copied->copy(header);
            copied->getItem("location", 0)->value = "\"" + name + "\"";
            copied->parent = this;
            children.insert(children.begin(), copied);
        }
    }
    return File::write(session, directory, format);
}

// ---------------------------------------------------------------------------------------------
// ExternalFile

ExternalFile::ExternalFile(const std::string& source, const std::string& path, bool removeSource)
    : FileLink(source, path), removeSource(removeSource)
{
}

ExternalFile::~ExternalFile() = default;

bool ExternalFile::write(void* session, const std::string& directory, Format /*format*/)
{
    if (!os::path_exists(target)) {
        Error(session) << "File " << target << " does not exist.";
        return false;
    }
    const std::string destination = directory + name;
    // A source that already is the file in the case (a case written where its inputs lie) is kept
    // as it is: emptying the destination would empty it, and removing it would lose it.
    std::error_code ec;
    if (std::filesystem::equivalent(target, destination, ec)) return true;
    if (!os::init_file(session, destination, "")) return false;
    if (!os::copy_file(session, target, destination)) return false;
    if (removeSource) return std::remove(target.c_str()) == 0;
    return true;
}

}  // namespace DUVA
