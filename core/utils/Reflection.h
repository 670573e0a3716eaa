#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace hw::core {

// Reads and writes members of an object by name. C++ keeps no names at run time, so a type lists the
// members it opens this way once (private ones from inside the class, inherited ones through a member
// pointer of the base).
class Reflection {
  public:
    template <class T, class Owner, class M>
    requires std::derived_from<T, Owner>
    static void Register(std::string name, M Owner::*member) {
        Entry entry;
        entry.get = [member](const void* obj) { return std::any(static_cast<const T*>(obj)->*member); };
        entry.set = [member](void* obj, const std::any& value) {
            const M* v = std::any_cast<M>(&value);
            if (!v) return false;
            static_cast<T*>(obj)->*member = *v;
            return true;
        };
        Members()[{std::type_index(typeid(T)), std::move(name)}] = std::move(entry);
    }

    // False when the member is unknown or of another type.
    template <class T, class V>
    static bool SetValue(T& obj, std::string_view name, V value) {
        const Entry* entry = Find(typeid(T), name);
        return entry && entry->set(&obj, std::any(std::move(value)));
    }

    // V's default for an unknown member or one of another type.
    template <class V, class T>
    static V GetValue(const T& obj, std::string_view name) {
        const Entry* entry = Find(typeid(T), name);
        if (!entry) return V{};
        std::any value = entry->get(&obj);
        const V* v = std::any_cast<V>(&value);
        return v ? *v : V{};
    }

  private:
    struct Entry {
        std::function<std::any(const void*)> get;
        std::function<bool(void*, const std::any&)> set;
    };
    using Key = std::pair<std::type_index, std::string>;
    struct KeyLess {
        using is_transparent = void;
        bool operator()(const Key& a, const Key& b) const { return a < b; }
        bool operator()(const std::pair<std::type_index, std::string_view>& a, const Key& b) const {
            return a.first < b.first || (a.first == b.first && a.second < b.second);
        }
        bool operator()(const Key& a, const std::pair<std::type_index, std::string_view>& b) const {
            return a.first < b.first || (a.first == b.first && std::string_view(a.second) < b.second);
        }
    };
    static std::map<Key, Entry, KeyLess>& Members() {
        static std::map<Key, Entry, KeyLess> members;
        return members;
    }
    static const Entry* Find(const std::type_info& type, std::string_view name) {
        auto& members = Members();
        auto it = members.find(std::pair<std::type_index, std::string_view>(std::type_index(type), name));
        return it == members.end() ? nullptr : &it->second;
    }
};

}  // namespace hw::core
