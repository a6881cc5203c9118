#pragma once

#include <string>
#include <string_view>

#include "engine/core/FieldTraits.h"
#include "engine/core/Handle.h"

namespace engine {

class Object;

// The shared-variable types of behaviour trees.
enum class SharedVariableType { Float, Int, Bool, Object };

// Where a task parameter that names a shared variable ({"var": "name"}) finds the variable's
// storage; the tree instance implements it while it reads a task's fields.
class SharedVariableBinder {
public:
    virtual ~SharedVariableBinder() = default;
    // The variable's storage, or null (reported) when the tree has no variable of that name and type.
    virtual float *BindFloat(std::string_view name) const = 0;
    virtual int *BindInt(std::string_view name) const = 0;
    virtual bool *BindBool(std::string_view name) const = 0;
    virtual Handle<Object> *BindObject(std::string_view name) const = 0;
};

// A task parameter: either its own value (a literal in the tree asset, or the task's default) or a
// reference to one of its tree's shared variables, which every task naming it reads and writes.
template <class T>
class SharedVariable {
public:
    SharedVariable() = default;
    SharedVariable(T value) : _local(std::move(value)) {}

    const T &Value() const { return _bound ? *_bound : _local; }
    void SetValue(T value) { (_bound ? *_bound : _local) = std::move(value); }
    // True when it refers to a shared variable of the tree.
    bool IsShared() const { return _bound != nullptr; }

private:
    template <class, class>
    friend struct FieldTraits;
    T _local{};
    // Storage inside the tree instance that owns the task; lives exactly as long as the task.
    T *_bound = nullptr;
};

using SharedFloat = SharedVariable<float>;
using SharedInt = SharedVariable<int>;
using SharedBool = SharedVariable<bool>;
// An object reference as a handle; the game casts it (HandleCast) to what it stored.
using SharedObject = SharedVariable<Handle<Object>>;

// A literal value, or {"var": "name"} for a shared variable of the tree.
template <class T>
struct FieldTraits<SharedVariable<T>> {
    static bool Read(const nlohmann::json &j, SharedVariable<T> &out, const FieldReadContext &ctx) {
        if (j.is_object() && j.contains("var")) {
            const auto *binder = dynamic_cast<const SharedVariableBinder *>(&ctx);
            if (!binder || !j["var"].is_string()) {
                ctx.Error("a shared variable reference must be {\"var\": \"name\"} inside a behaviour tree");
                return true;
            }
            std::string name = j["var"].get<std::string>();
            T *slot = nullptr;
            if constexpr (std::is_same_v<T, float>)
                slot = binder->BindFloat(name);
            else if constexpr (std::is_same_v<T, int>)
                slot = binder->BindInt(name);
            else if constexpr (std::is_same_v<T, bool>)
                slot = binder->BindBool(name);
            else
                slot = binder->BindObject(name);
            // The binder reported a missing variable; the parameter keeps its own value.
            if (slot)
                out._bound = slot;
            return true;
        }
        if constexpr (std::is_same_v<T, Handle<Object>>) {
            if (!j.is_null())
                return false;
            out._local = {};
            return true;
        } else {
            return FieldTraits<T>::Read(j, out._local, ctx);
        }
    }
    static void Copy(const SharedVariable<T> &src, SharedVariable<T> &dst, const FieldCopyContext &) {
        dst = SharedVariable<T>(src.Value());
    }
};

}  // namespace engine
