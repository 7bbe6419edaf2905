/*
 * Parses the file once, at construction, into an ordered list of Line records; key lookups search
 * that list linearly and take the first match. number, yesNo and named fall back on a missing or
 * bad value and record the problem in noted by line number. number may also rewrite a value and
 * set clampedSome for saveClampedValues. text rebuilds the file from lines, so saving drops
 * rejected lines and normalises the spacing around '='.
 */
#include "core/KeyValueFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <utility>

#include "core/SaveFiles.h"

namespace {

std::string trimmed(const std::string& text)
{
    // Strips spaces, tabs and the carriage return that a CRLF file leaves on each line; an
    // all-blank line gives an empty string.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Control characters other than a tab mean a file of something else, or one damaged on the disk.
bool isPlainText(const std::string& text)
{
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\r') || byte == 0x7f;
    });
}

std::string shortNumber(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

KeyValueFile::KeyValueFile(std::filesystem::path file) : file(std::move(file))
{
    read();
}

void KeyValueFile::read()
{
    std::error_code missing;
    // exists returning false with no error means the file is missing, which counts as empty and is
    // not noted. If exists itself fails, reading goes ahead and notes why it fails.
    if (!std::filesystem::exists(file, missing) && !missing) {
        return;
    }
    std::string contents;
    std::string error;
    if (!readWholeFile(file, contents, error)) {
        note(0, "cannot be read (" + error + ")");
        return;
    }
    if (contents.empty()) {
        note(0, "is empty");
        return;
    }
    std::istringstream stream(contents);
    std::string text;
    int number = 0;
    // Lines count from 1 so that a note can use 0 for the file as a whole; getline drops the '\n'
    // but keeps a '\r', which trimmed removes.
    while (std::getline(stream, text)) {
        readLine(text, ++number);
    }
}

void KeyValueFile::readLine(const std::string& text, int number)
{
    const std::string content = trimmed(text);
    // The check runs on the untrimmed line. A rejected line is noted and not kept, so a save
    // leaves it out.
    if (!isPlainText(text)) {
        note(number, "not text");
        return;
    }
    if (content.empty() || content[0] == '#') {
        lines.push_back({"", "", text, number});
        return;
    }
    const size_t equals = content.find('=');
    // A line with no '=' or nothing before it is rejected. The value is everything after the first
    // '=', so 'a = b = c' has key a and value 'b = c'.
    const std::string key = equals == std::string::npos ? "" : trimmed(content.substr(0, equals));
    if (key.empty()) {
        note(number, "'" + content + "' is not 'key = value'");
        return;
    }
    lines.push_back({key, trimmed(content.substr(equals + 1)), "", number});
}

const KeyValueFile::Line* KeyValueFile::findLine(const std::string& key) const
{
    auto found = std::find_if(lines.begin(), lines.end(),
                              [&key](const Line& line) { return line.key == key; });
    return found == lines.end() ? nullptr : &*found;
}

KeyValueFile::Line* KeyValueFile::findLine(const std::string& key)
{
    return const_cast<Line*>(std::as_const(*this).findLine(key));
}

const std::string* KeyValueFile::find(const std::string& key) const
{
    const Line* line = findLine(key);
    return line ? &line->value : nullptr;
}

double KeyValueFile::number(const std::string& key, double fallback, double low, double high)
{
    const Line* line = findLine(key);
    if (line == nullptr) {
        return fallback;
    }
    const std::string& text = line->value;
    double value = 0;
    // The whole value must parse: '1.5x' leaves rest short and falls back. 'inf' and 'nan' parse,
    // but isfinite rejects them.
    auto [rest, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc() || rest != text.data() + text.size() || !std::isfinite(value)) {
        noteAt(*line, key + " = '" + text + "' is no number");
        return fallback;
    }
    // With k = 1.4 and a range of 0 to 1, this returns 1, notes the line and rewrites the value to
    // '1' in lines. The change reaches disk only through saveClampedValues or save.
    const double clamped = std::clamp(value, low, high);
    if (clamped != value) {
        const std::string kept = shortNumber(clamped);
        noteAt(*line, key + " = " + text + " is out of range (" + shortNumber(low) + " to " +
                          shortNumber(high) + "): kept " + kept);
        set(key, kept);
        clampedSome = true;
    }
    return clamped;
}

bool KeyValueFile::yesNo(const std::string& key, bool fallback)
{
    const Line* line = findLine(key);
    if (line == nullptr) {
        return fallback;
    }
    // Matching is exact and case-sensitive, so 'Yes' or 'true' falls back with a note.
    if (line->value == "yes" || line->value == "no") {
        return line->value == "yes";
    }
    noteAt(*line, key + " = '" + line->value + "' is neither yes nor no");
    return fallback;
}

int KeyValueFile::named(const std::string& key, int fallback, int (*parse)(const std::string&),
                        const std::string& what)
{
    const Line* line = findLine(key);
    if (line == nullptr) {
        return fallback;
    }
    const int value = parse(line->value);
    if (value < 0) {
        noteAt(*line, key + " = '" + line->value + "' is no " + what);
        return fallback;
    }
    return value;
}

void KeyValueFile::set(const std::string& key, const std::string& value)
{
    if (Line* found = findLine(key)) {
        found->value = value;
    } else {
        // A new key gets line number 0, so a later problem with it is reported against the whole
        // file.
        lines.push_back({key, value, "", 0});
    }
}

void KeyValueFile::note(int lineNumber, const std::string& problem)
{
    noted.emplace(lineNumber, problem);
}

void KeyValueFile::noteAt(const Line& line, const std::string& problem)
{
    note(line.number, problem);
}

void KeyValueFile::reportProblems() const
{
    if (noted.empty()) {
        return;
    }
    // The multimap is ordered by line number, so a whole-file note at 0 comes first, and equal
    // line numbers keep the order in which they were noted.
    const auto& [lineNumber, problem] = *noted.begin();
    std::cerr << "grainfire: " << file.string() << " ";
    if (lineNumber > 0) {
        std::cerr << "line " << lineNumber << ": ";
    }
    std::cerr << problem;
    if (noted.size() > 1) {
        std::cerr << " (and " << noted.size() - 1 << " more "
                  << (noted.size() > 2 ? "problems" : "problem") << ")";
    }
    std::cerr << "; defaults stand in for what could not be read\n";
}

void KeyValueFile::saveClampedValues()
{
    if (clampedSome) {
        save();
        clampedSome = false;
    }
}

std::string KeyValueFile::text() const
{
    std::string text;
    for (const Line& line : lines) {
        // Keyed lines are rewritten as 'key = value' whatever spacing they had; only comments and
        // blanks keep their original text.
        text += line.key.empty() ? line.verbatim : line.key + " = " + line.value;
        text += '\n';
    }
    return text;
}

bool KeyValueFile::save()
{
    if (savingFailed) {
        return false;
    }
    std::string error;
    if (!writeFileAtomically(file, text(), error)) {
        savingFailed = true;
        std::cerr << "grainfire: " << error << "; the game goes on without saving it\n";
        return false;
    }
    return true;
}
