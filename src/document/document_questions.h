#pragma once

#include <string>

// What the league document asks the person (or script) driving it while it
// saves. The window answers with message boxes, the command line from its
// flags, tests from a script.
class document_questions {
public:
    virtual ~document_questions() = default;

    // Another program holds the league file at path, and may be saving it:
    // true to try once more, false to give up the save.
    virtual bool try_again_while_in_use(const std::string& path) = 0;
    // The league file at path was saved by another program since this one
    // read or saved it: true to write over it all the same.
    virtual bool overwrite_changed_file(const std::string& path) = 0;
};
