#pragma once
/// Expected warnings in tests, without a Qt type in the header (for model tests).

#include <string>
#include <vector>

namespace plat::test {

/// While alive, swallows and counts the Qt warnings whose text contains one of
/// `fragments`; every other message goes on to the handler that was installed before,
/// so an unexpected warning still shows. Messages from any thread are counted. Scopes
/// may nest: the innermost one is asked first.
class SilencedWarnings {
public:
    explicit SilencedWarnings(std::vector<std::string> fragments);
    ~SilencedWarnings();
    SilencedWarnings(const SilencedWarnings&) = delete;
    SilencedWarnings& operator=(const SilencedWarnings&) = delete;

    /// Warnings swallowed so far.
    int Count() const;
    /// The first swallowed warning's text (empty when none), for failure messages.
    std::string First() const;

    /// True when `message` is swallowed by this scope (and counts it).
    bool Take(const std::string& message);

private:
    std::vector<std::string> fragments_;
    SilencedWarnings* outer_;
    int count_ = 0;
    std::string first_;
};

} // namespace plat::test
