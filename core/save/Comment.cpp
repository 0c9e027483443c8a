/*
 * Builds a comment with a random identity, as the uploader at fixed level 6, or with a given name
 * and level.
 */
#include "core/save/Comment.h"

#include "platform/base/Random.h"

Comment::Comment(std::string t) : text(std::move(t)), isUp(false) {
    // Range leaves out its upper bound.
    name = "Zu用户" + std::to_string(engine::Random::Range(1, 9999));
    level = engine::Random::Range(1, 7);
}

Comment::Comment(std::string t, std::string name) : text(std::move(t)), name(std::move(name)), level(6), isUp(true) {}

Comment::Comment(std::string t, std::string name, int level)
    : text(std::move(t)), name(std::move(name)), level(level), isUp(false) {}
