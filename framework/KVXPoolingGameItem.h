#pragma once
// The pool's mark on every instance it makes: which template the instance came from, whether it is
// handed out, and whether a delayed return is pending.
#include "app/KVXMono.h"

class KVXPoolingGameItem : public KVXMono {
  public:
    // Identity of the template the instance was made from.
    int key = 0;
    // True while the instance is handed out.
    bool isUsing = false;
    // True while a delayed return is pending.
    bool isWaitingForDestroy = false;

    // Returns the item to the pool after `after` seconds of scaled time. Stops every routine of the
    // item first, so a newer call replaces a pending one.
    void DestroyAfter(float after);
    // Returns the item now when it is in use and waiting for a delayed return.
    void DestroyIfNeed();
    // DestroyIfNeed for every item on this object and its active descendants.
    void DestroyAllChildIfNeed();

    std::string TypeName() const override { return "KVXPoolingGameItem"; }

  private:
    engine::Routine EnumDestroyAfter(float after);
};
