#pragma once

#include <QString>

#include <concepts>
#include <optional>
#include <utility>

namespace platform {

// A failure travels as a value: a short, human-readable reason. Nothing in the platform layer throws.
struct Error
{
    QString message;
};

// Either a value or an error. Small on purpose: ok(), value(), error(), and a bool test. The error is an Error by
// default; a caller that must tell failures apart gives a type of its own, which has a `message` too.
template<typename T, typename E = Error>
class [[nodiscard]] Result
{
public:
    Result(T value)
        : m_value(std::move(value))
    {
    }
    Result(E error)
        : m_error(std::move(error))
    {
    }

    static Result failure(const QString &message) requires std::same_as<E, Error> { return Result(Error{message}); }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    T valueOr(T fallback) const { return ok() ? *m_value : std::move(fallback); }

    const E &error() const { return m_error; }
    const QString &errorMessage() const { return m_error.message; }

private:
    std::optional<T> m_value;
    E m_error;
};

// Result for operations that produce nothing but may fail.
class [[nodiscard]] Status
{
public:
    Status() = default;
    Status(Error error)
        : m_failed(true)
        , m_error(std::move(error))
    {
    }
    static Status failure(const QString &message) { return Status(Error{message}); }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const Error &error() const { return m_error; }
    const QString &errorMessage() const { return m_error.message; }

private:
    bool m_failed = false;
    Error m_error;
};

} // namespace platform
