#pragma once
// A component type that the copy tests only declare: a holder of a Ref<Peer> is copied where Peer is
// incomplete, as a game header holds a Ref to a forward-declared peer.
#include "platform/scene/GameObject.h"

class Peer;

engine::Ref<Peer> AddPeer(engine::GameObject& object);
Peer* PeerOn(const engine::GameObject& object);
