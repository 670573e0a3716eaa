#pragma once

namespace hw::life {

// The one instance of a small interface that a higher folder implements and publishes for the house taps
// (needs, situations, sleep, pets); absent until that folder creates it.
template <class T>
class Published {
  public:
    static T* Current() { return current_; }

  protected:
    static void Publish(T* instance) { current_ = instance; }
    static void Withdraw(T* instance) {
        if (current_ == instance) current_ = nullptr;
    }

  private:
    static inline T* current_ = nullptr;
};

}  // namespace hw::life
