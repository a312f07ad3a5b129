// Where a virtual receiver lives in the runtime folder.
//
//   <runtime>/starbridge/               0700
//   <runtime>/starbridge/receivers/     0700  the receiver sockets, and nothing else of ours
//   <runtime>/starbridge/sim/           0700  each receiver's control socket and memory file
//
// Control sockets stay out of receivers/ so that discovery never mistakes one for a receiver.
#pragma once

#include <string>

#include "link/virtual_receivers.h"

namespace starbridge::sim {

struct SimPlaces {
    std::string receiverSocket;
    std::string controlSocket;
    std::string defaultMemoryFile;
};

SimPlaces PlacesFor(const std::string& runtimeFolder, const link::VirtualSocketId& id);

// Creates the three folders with mode 0700 where they are missing. Throws SimError when one
// exists but belongs to someone else or has group or other permission bits: others could then
// put their own socket in place of ours.
void PrepareSimFolders(const std::string& runtimeFolder);

}  // namespace starbridge::sim
