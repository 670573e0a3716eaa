#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/graph/Node.h"

namespace hw::platform {

// Maps the node type names used in graph assets to the C++ node classes.
class NodeRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    void Register(std::string typeName, Factory factory);
    template <class T>
    void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    bool Has(std::string_view typeName) const;
    std::unique_ptr<Node> Create(std::string_view typeName) const;

    // The registry graphs are loaded with unless a caller gives its own.
    static NodeRegistry& Default();

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace hw::platform
