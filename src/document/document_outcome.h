#pragma once

#include "files/file_result.h"

#include <string>
#include <utility>

// How a command of the league document ended: done, declined by an answer
// (or a cancel) with nothing changed, or failed on one file for a reason.
struct document_outcome {
    enum class status { done, declined, failed };

    status state = status::done;
    std::string file;   // the file that failed; "" otherwise
    file_result result; // why it failed

    explicit operator bool() const noexcept { return state == status::done; }
    bool declined() const noexcept { return state == status::declined; }

    static document_outcome done() { return {}; }
    static document_outcome declined_by_user() { return {status::declined, {}, {}}; }
    static document_outcome failure(std::string file, file_result result) {
        return {status::failed, std::move(file), std::move(result)};
    }
};
