#pragma once

#include <deque>
#include <utility>

// The next scripted answer, taken off the script; unscripted when it has run out.
template <typename T> T next_answer(std::deque<T>& answers, T unscripted = T()) {
    if (answers.empty())
        return unscripted;
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}
