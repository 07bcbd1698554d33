#pragma once
#include <string>
#include <vector>

// How the core reaches the user without knowing about windows: the desktop program shows
// a message box, the command-line tool prints to stderr, tests record the texts.
class TReporter {
public:
    virtual ~TReporter() = default;
    // A message with the caption "Quillaby - Error" and an OK button.
    virtual void Error(const std::string& text) = 0;
    // A message with the caption "Quillaby - Warning"; reported as an error where no
    // caption can tell the two apart.
    virtual void Warning(const std::string& text) { Error(text); }
    // String `number` of the active string table; the program's own English by default.
    virtual std::string Text(int number) const;

    // The program's own texts, for code that has no reporter at hand; it shows nothing.
    class Default;
};

class TReporter::Default : public TReporter {
public:
    void Error(const std::string&) override {}
};

// Collects messages instead of showing them.
class TRecordingReporter : public TReporter {
public:
    void Error(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};
