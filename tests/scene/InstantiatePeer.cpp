/*
 * Defines Peer and lets callers add one to an object or look it up.
 */
#include "tests/scene/InstantiatePeer.h"

#include "platform/scene/Component.h"

class Peer : public engine::ComponentOf<Peer> {};

engine::Ref<Peer> AddPeer(engine::GameObject& object) { return &object.AddComponent<Peer>(); }
Peer* PeerOn(const engine::GameObject& object) { return object.GetComponent<Peer>(); }
