#pragma once
// Base of everything the world owns (objects and components), and the weak handle that game code
// holds them by. A handle is a slot index plus a generation, checked on every read, so a handle to
// something destroyed reads as none instead of freed memory.
#include <cstdint>
#include <type_traits>

namespace engine {

class Object;

// Slot table behind every handle. Generations only ever grow (also across app runs), so a stale
// handle can never resolve to a newer object in a reused slot.
class HandleTable {
public:
    struct Id {
        std::uint32_t index = UINT32_MAX;
        std::uint32_t generation = 0;
    };
    static Id Acquire(Object* object);
    static void Release(Id id);
    static Object* Resolve(Id id);
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the whole process; never reused.
    std::int64_t GetInstanceID() const { return instanceId_; }
    HandleTable::Id handleId() const { return handle_; }

    // True once Destroy was asked for; the object lives on until the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }

private:
    friend class World;
    std::int64_t instanceId_;
    HandleTable::Id handle_;
    bool destroyRequested_ = false;
};

// Weak handle to an Object subclass. Reads as null once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) id_ = static_cast<const Object*>(target)->handleId();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        Object* object = HandleTable::Resolve(id_);
        if constexpr (std::is_polymorphic_v<T> && !std::is_base_of_v<Object, T>) {
            return dynamic_cast<T*>(object);
        } else {
            return static_cast<T*>(object);
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    void reset() { id_ = {}; }

private:
    HandleTable::Id id_;
};

}  // namespace engine
