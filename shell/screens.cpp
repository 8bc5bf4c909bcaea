#include "shell/screens.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>
#include <vector>

namespace screens::detail {
namespace {
std::vector<std::pair<void*, std::function<void()>>>& open() {
    static std::vector<std::pair<void*, std::function<void()>>> list;
    return list;
}
}  // namespace

void remember(void* key, std::function<void()> closer) { open().emplace_back(key, std::move(closer)); }

void forget(void* key) {
    auto& list = open();
    std::erase_if(list, [key](const auto& e) { return e.first == key; });
}
}  // namespace screens::detail

void screens::closeAll() {
    // Newest first, so a screen never outlives one created before it by accident.
    while (!detail::open().empty()) {
        auto closer = detail::open().back().second;
        closer();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
