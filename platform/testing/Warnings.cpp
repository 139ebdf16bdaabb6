/*
 * Swallows expected Qt warnings through one message handler shared by nested scopes. The scopes
 * form a stack linked by outer_ under one mutex; a warning is offered from the innermost outwards,
 * and what none takes goes to the handler installed earlier. Scopes must end in reverse order of
 * their creation.
 */
#include "platform/testing/Warnings.h"

#include <QString>
#include <QtGlobal>

#include <mutex>
#include <utility>

namespace plat::test {

namespace {

std::mutex scopesMutex;
SilencedWarnings* innermost = nullptr;
QtMessageHandler before = nullptr;

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    {
        const std::lock_guard<std::mutex> lock(scopesMutex);
        if (type == QtWarningMsg && innermost && innermost->Take(text.toStdString()))
            return;
    }
    // Called without the lock, so a handler that uses a scope itself cannot deadlock.
    if (before)
        before(type, context, text);
}

} // namespace

SilencedWarnings::SilencedWarnings(std::vector<std::string> fragments) : fragments_(std::move(fragments))
{
    const std::lock_guard<std::mutex> lock(scopesMutex);
    outer_ = innermost;
    innermost = this;
    // Only the outermost scope installs: a nested one would store Handler as `before`, and Handler
    // would call itself endlessly.
    if (!outer_)
        before = qInstallMessageHandler(Handler);
}

SilencedWarnings::~SilencedWarnings()
{
    const std::lock_guard<std::mutex> lock(scopesMutex);
    innermost = outer_;
    if (!outer_)
        qInstallMessageHandler(before);
}

int SilencedWarnings::Count() const
{
    const std::lock_guard<std::mutex> lock(scopesMutex);
    return count_;
}

std::string SilencedWarnings::First() const
{
    const std::lock_guard<std::mutex> lock(scopesMutex);
    return first_;
}

bool SilencedWarnings::Take(const std::string& message)
{
    // Called with the scopes locked.
    for (const std::string& f : fragments_)
        if (message.find(f) != std::string::npos) {
            if (count_++ == 0)
                first_ = message;
            return true;
        }
    return outer_ && outer_->Take(message);
}

} // namespace plat::test
