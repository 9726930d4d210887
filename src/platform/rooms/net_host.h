#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/bytes.h"

struct _ENetHost;

namespace vorn {

/// One end of packet connections over UDP. Reliable packets arrive in order; unreliable ones travel beside them, so a
/// large reliable packet holds none of them up. A peer that has been silent for kSilenceSeconds is lost.
class NetHost {
 public:
  static constexpr int kSilenceSeconds = 8;
  using Peer = int;

  struct Happening {
    enum class Kind { Connected, Received, Closed, Lost };
    Kind kind = Kind::Received;
    Peer peer = 0;
    Bytes packet;
  };

  /// An IPv4 address for a name or a dotted number. It may wait for the name service.
  static std::optional<uint32_t> Resolve(const std::string& host);
  /// Nothing when the port is taken. Port 0 is any.
  static std::optional<NetHost> Listen(uint32_t address, int port, int maxPeers);
  /// The other end becomes peer 0.
  static std::optional<NetHost> Connect(uint32_t address, int port);

  int Port() const;
  /// Sends what is queued, waits at most that long for something to happen, and gives all that has.
  std::vector<Happening> Poll(int waitMilliseconds = 0);
  void Send(std::span<const Peer> peers, ByteSpan packet, bool reliable);
  void Flush();
  /// Ends the connection once what has been sent to the peer has arrived. What it sends meanwhile is still reported.
  void Drop(Peer peer);

 private:
  explicit NetHost(_ENetHost* created);

  std::unique_ptr<_ENetHost, void (*)(_ENetHost*)> host;
};

}  // namespace vorn
