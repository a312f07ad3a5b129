// A virtual receiver served on a Unix socket: the emulated receiver behind
// <runtime>/starbridge/receivers/hid-VVVV-PPPP-NAME.sock, with its control socket for key
// presses, its memory file and its command log.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "command_log.h"
#include "memory_file.h"
#include "packet_socket.h"
#include "receiver_emulator.h"
#include "server_settings.h"
#include "sim_folders.h"
#include "simulated_receiver.h"

namespace starbridge::sim {

class VirtualReceiverServer {
public:
    // Prepares the folders, loads the memory from `settings.memoryFile` (which must be given),
    // opens the log and starts listening; the program can connect once this returns. Throws
    // SimError.
    VirtualReceiverServer(const ServerSettings& settings, const std::string& runtimeFolder);
    // The simulated receiver refers to the emulator, the memory file and the log beside it.
    VirtualReceiverServer(const VirtualReceiverServer&) = delete;
    VirtualReceiverServer& operator=(const VirtualReceiverServer&) = delete;

    const std::string& socketPath() const { return places_.receiverSocket; }
    const std::string& memoryFilePath() const { return memoryFile_->path(); }

    // Serves until `stopFd` becomes readable. Throws SimError when the memory file or the log
    // can no longer be written. The sockets go when the server goes.
    void Run(int stopFd);

private:
    void AcceptConnections();
    void AcceptPressers();
    void ReadCommands(ConnectionId id, int fd, Clock::time_point now);
    void ReadPress(PresserId id, int fd, Clock::time_point now);
    void SendDue(Clock::time_point now);

    static SimPlaces PreparePlaces(const ServerSettings& settings, const std::string& runtimeFolder);

    SimPlaces places_;
    ReceiverEmulator emulator_;
    std::unique_ptr<MemoryFile> memoryFile_;
    CommandLog log_;
    SimulatedReceiver receiver_;
    std::unique_ptr<ListeningSocket> receiverSocket_;
    std::unique_ptr<ListeningSocket> controlSocket_;

    std::uint64_t nextId_ = 1;
    std::map<ConnectionId, UniqueFd> connections_;
    std::map<PresserId, UniqueFd> pressers_;
};

}  // namespace starbridge::sim
