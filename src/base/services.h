#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace sv {

/// Owns services by their type: one set for the process, and below it one for each shown account.
/// They are destroyed in reverse order, so a service may keep a reference to any that was added before it.
class Services {
public:
    explicit Services(std::shared_ptr<Services> outer = nullptr) : outer_(std::move(outer)) {}
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    template <typename Service>
    Service& add(std::shared_ptr<Service> service) {
        entries_.push_back({typeid(Service), service});
        return *service;
    }

    template <typename Service, typename... Arguments>
    Service& make(Arguments&&... arguments) {
        return add(std::make_shared<Service>(std::forward<Arguments>(arguments)...));
    }

    /// Looks here and then in the outer set. Null when there is none, as for a guest's vault.
    template <typename Service>
    std::shared_ptr<Service> find() const {
        return std::static_pointer_cast<Service>(find(typeid(Service)));
    }

    /// Throws `StateError` when the composition root has not made the service.
    template <typename Service>
    Service& get() const {
        return *static_cast<Service*>(require(typeid(Service)));
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> service;
    };

    std::shared_ptr<void> find(std::type_index type) const;
    void* require(std::type_index type) const;

    std::shared_ptr<Services> outer_;
    std::vector<Entry> entries_;
};

} // namespace sv
