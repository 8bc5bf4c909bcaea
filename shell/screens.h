#pragma once
// The game's screens are global, single objects: created (and loaded) when first touched,
// destroyed when closed. A screen class T provides a default constructor and `void load()`,
// its load handler, which runs inside the call that first touches the screen.
#include <functional>

namespace screens {

namespace detail {
template <class T>
T*& slot() {
    static T* p = nullptr;
    return p;
}
void remember(void* key, std::function<void()> closer);
void forget(void* key);
}  // namespace detail

template <class T>
void close();

// The screen, created and loaded when it does not exist yet.
template <class T>
T& get() {
    T*& p = detail::slot<T>();
    if (!p) {
        p = new T();
        detail::remember(&p, [] { close<T>(); });
        p->load();  // the screen already answers get<T>() while its load runs
    }
    return *p;
}

template <class T>
bool exists() {
    return detail::slot<T>() != nullptr;
}

// The screen or nullptr, without creating it.
template <class T>
T* find() {
    return detail::slot<T>();
}

// Hides the screen and deletes it later; nothing of the screen's own runs. A handler of the
// screen may close it and touch a new one in the same call.
template <class T>
void close() {
    T*& p = detail::slot<T>();
    if (!p) return;
    T* gone = p;
    p = nullptr;
    detail::forget(&p);
    gone->hide();
    gone->deleteLater();
}

// Closes every screen (ending the program, and between tests).
void closeAll();

}  // namespace screens
