#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "runtime/UserScript.hpp"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <vector>

#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "runtime/Duvane.h"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"

namespace DUVA {

namespace {

// A Python bytes literal body: printable ASCII as it is, quotes, backslashes and every other byte
// escaped, so that no directory name can end the literal or change the program.
std::string bytes_literal(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c == '\\' || c == '\'') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return out;
}

template <class Function>
std::string address(Function* function)
{
    std::ostringstream out;
    out << reinterpret_cast<void*>(function);
    return out.str();
}

void flush_python_streams()
{
    for (const char* name : {"stdout", "stderr"}) {
        PyObject* stream = PySys_GetObject(name);  // borrowed
        if (!stream || stream == Py_None) continue;
        PyObject* result = PyObject_CallMethod(stream, "flush", nullptr);
        if (result)
            Py_DECREF(result);
        else
            PyErr_Clear();
    }
}

// Runs program in the main module; prints the traceback of an uncaught exception (SystemExit
// included, which must not end the host) and tells whether it ran to its end.
bool run_in_main_module(const std::string& program)
{
    PyObject* main = PyImport_AddModule("__main__");  // borrowed
    if (!main) {
        PyErr_Clear();
        return false;
    }
    PyObject* globals = PyModule_GetDict(main);  // borrowed
    PyObject* result = PyRun_String(program.c_str(), Py_file_input, globals, globals);
    if (result) {
        Py_DECREF(result);
        return true;
    }
    PyObject *type = nullptr, *value = nullptr, *traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    PyErr_NormalizeException(&type, &value, &traceback);
    if (traceback && value) PyException_SetTraceback(value, traceback);
    if (type) PyErr_Display(type, value, traceback);
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    return false;
}

}  // namespace

UserScript::UserScript(std::string source, std::string path, unsigned long long locations)
    : ExternalFile(source, path, false), locationMask(locations)
{
}

UserScript::~UserScript() = default;

bool UserScript::write(void* session, const std::string& directory, Format /*format*/)
{
    const std::string destination = directory + name;
    // A script that already is its copy in the case (a case written where its inputs lie) stays.
    std::error_code ec;
    if (std::filesystem::equivalent(target, destination, ec)) return true;
    // Read whole before anything is written: a FIFO is never opened blocking, a file beyond the
    // limit never copied in part.
    std::string content, reason;
    if (!os::read_regular_file(target, os::maxUserTextSize, content, reason)) {
        if (!os::path_exists(target))
            Error(session) << "File " << target << " does not exist.";
        else
            Error(session) << "The user defined function \"" << target << "\" cannot be copied into the case: "
                           << reason << ".";
        return false;
    }
    return os::init_file(session, destination, content);
}

std::string UserScript::preamble(void* session, const std::string& directory)
{
    std::ostringstream out;
    out << "import ctypes\n";
    out << "CaseDirectory = b'" << bytes_literal(directory) << "'\n";
    out << "Session = " << (session ? address(static_cast<char*>(session)) : std::string("0")) << "\n";
    out << "SetEntryAddress    = " << address(&duva_set_file_entry) << "\n";
    out << "RenameEntryAddress = " << address(&duva_rename_file_entry) << "\n";
    out << "DeleteEntryAddress = " << address(&duva_delete_file_entry) << "\n";
    out << "WriteFileAddress   = " << address(&duva_write_file) << "\n";
    out << "SetEntryProto    = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p, "
           "ctypes.c_char_p, ctypes.c_int)\n";
    out << "RenameEntryProto = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p, "
           "ctypes.c_char_p, ctypes.c_int)\n";
    out << "DeleteEntryProto = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p)\n";
    out << "WriteFileProto   = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p)\n";
    out << "SetEntryFunction    = SetEntryProto(SetEntryAddress)\n";
    out << "RenameEntryFunction = RenameEntryProto(RenameEntryAddress)\n";
    out << "DeleteEntryFunction = DeleteEntryProto(DeleteEntryAddress)\n";
    out << "WriteFileFunction   = WriteFileProto(WriteFileAddress)\n";
    out << "def SetEntry (filepath, entrypath, entryvalue):\n";
    out << "    SetEntryFunction(ctypes.c_void_p(ctypes.c_uint64(Session).value), filepath.encode('utf-8'), "
           "entrypath.encode('utf-8'), entryvalue.encode('utf-8'), 0)\n";
    out << "def RenameEntry (filepath, entrypath, newname):\n";
    out << "    RenameEntryFunction(ctypes.c_void_p(ctypes.c_uint64(Session).value), filepath.encode('utf-8'), "
           "entrypath.encode('utf-8'), newname.encode('utf-8'), 0)\n";
    out << "def DeleteEntry (filepath, entrypath):\n";
    out << "    DeleteEntryFunction(ctypes.c_void_p(ctypes.c_uint64(Session).value), filepath.encode('utf-8'), "
           "entrypath.encode('utf-8'))\n";
    out << "def WriteFile (filepath):\n";
    out << "    WriteFileFunction(ctypes.c_void_p(ctypes.c_uint64(Session).value), filepath.encode('utf-8'), "
           "CaseDirectory)\n";
    out << "\n";
    return out.str();
}

bool UserScript::execute(void* session, std::string directory) const { return run(session, name, directory); }

bool UserScript::run(void* session, const std::string& path, std::string directory)
{
    // Normalised ("./", "//" and ".." go); '\' is an ordinary character of Linux names and stays.
    // An empty result is the current directory, never the root.
    os::fix_path(directory, '/', '/');
    if (directory.empty()) directory = ".";
    if (directory.back() != '/') directory += '/';
    const std::string file = directory + path;
    std::string content, reason;
    bool opened = true;
    // Regular files only: a FIFO or device would block or never end.
    if (!os::read_regular_file(file, os::maxUserTextSize, content, reason, &opened)) {
        if (opened)
            Warning(session) << "The user defined function \"" << file << "\" cannot be read: " << reason << ".";
        else
            Warning(session) << "The user defined function \"" << file << "\" was not found.";
        return false;
    }
    const std::string program = preamble(session, directory) + content;

    Info(session) << "Running user defined function \"" << path << "\" ...";
    if (!Py_IsInitialized()) {
        Error(session) << "The Python interpreter is not running.";
        return false;
    }
    std::cout.flush();
    std::fflush(stdout);
    PyGILState_STATE state = PyGILState_Ensure();
    const bool ok = run_in_main_module(program);
    flush_python_streams();
    PyGILState_Release(state);
    return ok;
}

}  // namespace DUVA

void DuvaneCase::execure_udfs(std::string dir, int mask)
{
    // The scripts to run are taken under the lock and run without it: a script edits the case
    // through the exported functions, which lock for each edit.
    std::vector<std::string> scripts;
    {
        std::lock_guard<std::recursive_mutex> guard(filesLock);
        for (const auto& [key, file] : files) {
            auto* script = dynamic_cast<const DUVA::UserScript*>(file.get());
            if (script && (script->locations() & static_cast<unsigned long long>(static_cast<unsigned int>(mask))))
                scripts.push_back(key);
        }
    }
    for (const auto& key : scripts)
        if (!DUVA::UserScript::run(this, key, dir))
            Warning(this) << "User defined function \"" << key << "\" failed.";
}
