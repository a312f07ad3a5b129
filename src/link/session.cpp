/*
 * Constructs the session's parts in declaration order, each given the one before it, and hands
 * start-up to link::StartUp.
 */
#include "session.h"

#include "runtime_folder.h"
#include "startup.h"

namespace starbridge::link {

Session::Session(std::function<void()> betweenSlices)
    : bus_(UserRuntimeFolder()),
      link_(bus_),
      exchange_(link_, std::move(betweenSlices)),
      instance_(StarbridgeRuntimeFolder())
{
}

void Session::StartUp() { link::StartUp(link_, exchange_, instance_); }

}  // namespace starbridge::link
