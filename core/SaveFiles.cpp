/*
 * Finds the config and data folders from the XDG variables and HOME, and reads and writes whole
 * files, with any error returned as text. writeFileAtomically writes to a sibling '.tmp' file,
 * flushes, fsyncs and closes it, then renames it over the target, so an interrupted write leaves
 * the old file whole. On any failure the temporary file is removed.
 */
#include "core/SaveFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// The XDG rule: the variable when it holds an absolute path, otherwise the home-relative default.
std::filesystem::path baseFolder(const char* variable, const char* homeRelativeDefault)
{
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') {
        return value;
    }
    const char* home = std::getenv("HOME");
    // Without HOME, or with HOME empty, paths fall back to the working directory, for example
    // ./.config/grainfire.
    const std::filesystem::path homeFolder = (home != nullptr && home[0] != '\0') ? home : ".";
    return homeFolder / homeRelativeDefault;
}

std::string describe(const std::filesystem::path& file, const char* what)
{
    return "cannot " + std::string(what) + " " + file.string() + ": " + std::strerror(errno);
}

bool writeAndSync(std::FILE* stream, const std::string& contents)
{
    const bool written = std::fwrite(contents.data(), 1, contents.size(), stream) == contents.size();
    return written && std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
}

} // namespace

std::filesystem::path configFolder()
{
    return baseFolder("XDG_CONFIG_HOME", ".config") / "grainfire";
}

std::filesystem::path dataFolder()
{
    return baseFolder("XDG_DATA_HOME", ".local/share") / "grainfire";
}

bool writeFileAtomically(const std::filesystem::path& file, const std::string& contents, std::string& error)
{
    std::error_code folderError;
    std::filesystem::create_directories(file.parent_path(), folderError);
    if (folderError) {
        error = "cannot create " + file.parent_path().string() + ": " + folderError.message();
        return false;
    }
    const std::filesystem::path temporary = file.string() + ".tmp";
    std::FILE* stream = std::fopen(temporary.c_str(), "wb");
    if (stream == nullptr) {
        error = describe(temporary, "write");
        return false;
    }
    const bool synced = writeAndSync(stream, contents);
    // errno is saved before fclose, which may overwrite it, so the message reports the write or
    // sync failure. If only the close failed, fclose's errno stands.
    const int syncErrno = errno;
    const bool closed = std::fclose(stream) == 0;
    if (!synced || !closed) {
        errno = synced ? errno : syncErrno;
        error = describe(temporary, "write");
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        error = describe(file, "replace");
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool readWholeFile(const std::filesystem::path& file, std::string& contents, std::string& error)
{
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (stream == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    char buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
        contents.append(buffer, count);
    }
    const bool failed = std::ferror(stream) != 0;
    // ferror tells a read error apart from the end of the file. contents is appended to, not
    // cleared, on entry, and it keeps whatever was read before an error.
    error = failed ? std::strerror(errno) : "";
    std::fclose(stream);
    return !failed;
}
