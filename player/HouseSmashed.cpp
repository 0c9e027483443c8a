/*
 * Latches the laptop's hit in the trigger callback and leaves the shrinking to Update.
 */
#include "player/HouseSmashed.h"

#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void HouseSmashed::OnTriggerEnter(engine::BoxCollider& other) {
    if (other.gameObject().tag == "Laptop") isff = true;
}

void HouseSmashed::Update() {
    // From z = 1, ten halvings give 1/1024 and shrinking stops.
    if (isff && transform().localScale.z > kFlatScale) transform().localScale.z *= 0.5f;
}
