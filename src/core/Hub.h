#pragma once

#include "platform/Platform.h"

#include <QObject>

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

class AppHost;

/// Owner of the services of one running client. A service is made on first use,
/// from the hub alone, and all are destroyed with the hub, newest first. Exactly one
/// hub runs at a time: getInstance() of every service asks it.
class Hub {
public:
    Hub(Platform& platform, AppHost& app);
    ~Hub();
    Hub(const Hub&) = delete;
    Hub& operator=(const Hub&) = delete;

    static Hub& running();
    static bool isRunning();

    Platform& platform() { return platform_; }
    Clock& clock() { return platform_.clock(); }
    AppHost& app() { return app_; }

    /// The service of type T, made now if it does not exist yet. T is constructed
    /// from the hub.
    template <class T> T& get()
    {
        if (auto* existing = find<T>())
            return *existing;
        // Construction may make other services first; they are destroyed after this one.
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        services_.emplace(std::type_index(typeid(T)), &ref);
        order_.emplace_back(std::type_index(typeid(T)), std::move(made));
        return ref;
    }

    template <class T> T* find() const
    {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    Platform& platform_;
    AppHost& app_;
    std::unordered_map<std::type_index, QObject*> services_;
    std::vector<std::pair<std::type_index, std::unique_ptr<QObject>>> order_;
};

/// getInstance() of a service: the running client's one.
#define TESSELO_SERVICE(Class)                                                                               \
public:                                                                                                      \
    static Class& getInstance() { return Hub::running().get<Class>(); }                                      \
                                                                                                             \
private:
