// A text file of `key = value` lines that a person can read and edit. Comments (#), blank lines
// and keys the game does not know stay in their place when the game writes the file back.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class KeyValueFile final {
public:
    // Reads the file. A missing file is a first start and holds nothing; whatever else could not be
    // read is noted, and told by reportProblems.
    explicit KeyValueFile(std::filesystem::path file);

    const std::filesystem::path& path() const { return file; }

    // The value of the key; null when it is not in the file.
    const std::string* find(const std::string& key) const;
    // A number within [low, high]: one out of range is clamped, noted, and the clamped value takes
    // its place in the file; the fallback when the key is missing or its value is no number (noted).
    double number(const std::string& key, double fallback, double low, double high);
    // "yes" or "no"; the fallback when the key is missing or holds anything else (noted).
    bool yesNo(const std::string& key, bool fallback);
    // The value `parse` reads from the key's text, which it gives as -1 when it knows no such
    // value; the fallback then (noted, naming what it should have been) and when the key is missing.
    int named(const std::string& key, int fallback, int (*parse)(const std::string&),
              const std::string& what);
    // Changes the key's value where it stands, or adds it at the end.
    void set(const std::string& key, const std::string& value);

    // One line on stderr naming the file and its first problem, when there was any.
    void reportProblems() const;

    // Writes the file back when a value was clamped while reading, so the same fix is not told again
    // on the next start.
    void saveClampedValues();

    // Writes the file whole through writeFileAtomically. Broken lines are left out. A failure is
    // told on stderr in one line and ends saving for this file: later calls return false at once.
    bool save();
    std::string text() const;

private:
    // A comment or blank line has an empty key and is kept as it was written.
    struct Line {
        std::string key;
        std::string value;
        std::string verbatim;
        int number = 0;
    };

    void read();
    void readLine(const std::string& text, int number);
    const Line* findLine(const std::string& key) const;
    Line* findLine(const std::string& key);
    // Line 0 is the file as a whole.
    void note(int lineNumber, const std::string& problem);
    void noteAt(const Line& line, const std::string& problem);

    std::filesystem::path file;
    std::vector<Line> lines;
    std::multimap<int, std::string> noted; // by line, so the first one is told
    bool clampedSome = false;
    bool savingFailed = false;
};
