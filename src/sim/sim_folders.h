// Where a virtual receiver lives: its sockets in the runtime folder, which the desktop empties
// at logout, and its memory in the state folder, which outlives it, as a real receiver's does.
//
//   <runtime>/starbridge/               0700
//   <runtime>/starbridge/receivers/     0700  the receiver sockets, and nothing else of ours
//   <runtime>/starbridge/sim/           0700  each receiver's control socket
//   <state>/starbridge/                 0700 when created  each receiver's memory file
//
// Control sockets stay out of receivers/ so that discovery never mistakes one for a receiver.
#pragma once

#include <string>

#include "link/virtual_receivers.h"

namespace starbridge::sim {

struct SimPlaces {
    std::string receiverSocket;
    std::string controlSocket;
};

SimPlaces PlacesFor(const std::string& runtimeFolder, const link::VirtualSocketId& id);

// <state>/starbridge/hid-VVVV-PPPP-NAME.memory.
std::string DefaultMemoryFile(const std::string& stateFolder, const link::VirtualSocketId& id);
// Creates <state>/starbridge, and the state folder itself, with mode 0700 where missing.
// Throws SimError when it cannot.
void PrepareStateFolder(const std::string& stateFolder);

// Creates the three folders with mode 0700 where they are missing. Throws SimError when one
// exists but belongs to someone else or has group or other permission bits: others could then
// put their own socket in place of ours.
void PrepareSimFolders(const std::string& runtimeFolder);

}  // namespace starbridge::sim
