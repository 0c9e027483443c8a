/*
 * Writes the lane battle's timer, hero, lane units, bases and wild units as keys of a JSON object
 * that the caller has already opened and will close. Lane units are written as arrays, since they
 * are told apart by order, while bases and wild units go into objects keyed by name. Nothing is
 * kept between calls; everything is read from the game control passed in.
 */
#include "app/LaneBattleDump.h"

#include "minigames/lanebattle/LotaGameControl.h"
#include "minigames/lanebattle/LotaUnit.h"
#include "platform/ui/Text.h"

namespace {

using Writer = engine::DumpWriter;

// Only x and y are written; z is dropped.
void WritePoint(Writer& w, glm::vec3 at) {
    w.StartArray();
    w.Double(at.x);
    w.Double(at.y);
    w.EndArray();
}

void WriteHero(Writer& w, const LotaUnit& hero) {
    w.Key("hero");
    w.StartObject();
    w.Key("position");
    WritePoint(w, hero.transform().localPosition);
    w.Key("level");
    w.Int(hero.level);
    w.Key("currentExp");
    w.Int(hero.currentExp);
    w.Key("expNeeded");
    w.Int(hero.expNeeded);
    w.Key("attackDamage");
    w.Int(hero.attackDamage);
    w.Key("currentHealth");
    w.Double(hero.currentHealth);
    w.Key("maxHealth");
    w.Double(hero.maxHealth);
    w.Key("isAlive");
    w.Bool(hero.isAlive);
    w.Key("isHealing");
    w.Bool(hero.isHealing);
    w.Key("colour");
    w.StartArray();
    // Three colour channels are written without alpha, and a hero with no sprite gives an empty
    // array.
    if (hero.unitSprite)
        for (int i = 0; i < 3; ++i) w.Double(hero.unitSprite->color[i]);
    w.EndArray();
    w.Key("rebirth");  // the countdown label while the rebirth panel shows
    // The label is the text on the panel's child at index 1, so the panel's child order matters. A
    // missing or inactive panel, or no label there, writes null, which keeps "not shown" apart
    // from an empty label.
    const engine::Text* label = hero.rebirthPanel && hero.rebirthPanel->activeSelf()
                                    ? engine::ChildComponent<engine::Text>(*hero.rebirthPanel, 1)
                                    : nullptr;
    if (label)
        engine::WriteDumpString(w, label->text);
    else
        w.Null();
    w.EndObject();
}

// Each lane unit still on the field, in spawn order.
void WriteUnits(Writer& w, const char* key, const engine::Ref<engine::GameObject>& parent) {
    w.Key(key);
    w.StartArray();
    if (parent)
        for (const engine::Transform* child : parent->transform().children()) {
            const auto* unit = child->gameObject().GetComponent<LotaUnit>();
            // Children that are not units are passed over, and so are units already marked for
            // destruction, which can still hang under the parent.
            if (!unit || child->gameObject().destroyRequested()) continue;
            w.StartObject();
            w.Key("lane");
            // The remainder folds moveType onto a lane number: if kLanes were 3, moveType 1 and 4
            // would both be lane 1.
            w.Int(unit->moveType % LotaGameControl::kLanes);
            w.Key("position");
            WritePoint(w, child->localPosition);
            w.Key("health");
            w.Double(unit->currentHealth);
            w.Key("isMove");
            w.Bool(unit->isMove);
            w.EndObject();
        }
    w.EndArray();
}

void WriteFighters(Writer& w, const char* key, const std::vector<const LotaUnit*>& units) {
    w.Key(key);
    w.StartObject();
    for (const LotaUnit* unit : units) {
        // The name is written where the object expects a key, so two units with the same name
        // would produce the same key twice.
        engine::WriteDumpString(w, unit->gameObject().name);
        w.StartObject();
        w.Key("active");
        w.Bool(unit->gameObject().activeSelf());
        w.Key("health");
        w.Double(unit->currentHealth);
        w.EndObject();
    }
    w.EndObject();
}

}  // namespace

void WriteLaneBattle(Writer& w, const LotaGameControl& game) {
    w.Key("timer");
    w.Double(game.timer);
    // With no hero the "hero" key is left out altogether, unlike the unit lists, which are written
    // even when empty.
    if (game.hero) WriteHero(w, *game.hero);
    WriteUnits(w, "allies", game.allyParent);
    WriteUnits(w, "enemies", game.enemyParent);
    std::vector<const LotaUnit*> bases, wild;
    for (const auto& base : game.baseUnits)
        if (base) bases.push_back(base.Get());
    if (game.wildParent)
        for (const engine::Transform* child : game.wildParent->transform().children())
            if (const auto* unit = child->gameObject().GetComponent<LotaUnit>()) wild.push_back(unit);
    WriteFighters(w, "bases", bases);
    WriteFighters(w, "wild", wild);
}
