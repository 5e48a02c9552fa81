#pragma once
// The outcome of reading or writing a stored format: a value, or a text that says what was wrong.
// Readers of save files return this instead of throwing, so a damaged file is an ordinary case.
#include <string>
#include <utility>
#include <variant>

namespace engine::formats {

struct Failure {
    std::string text;
};

template <class T>
class Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    static Result Fail(std::string text) { return Result(Failure{std::move(text)}); }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }

    // Empty when the result holds a value.
    const std::string& error() const {
        static const std::string none;
        return ok() ? none : std::get<1>(state_).text;
    }

  private:
    std::variant<T, Failure> state_;
};

}  // namespace engine::formats
