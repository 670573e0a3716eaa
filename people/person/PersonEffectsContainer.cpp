/*
 * Finds effect entries by kind through maps from kind to vector index, built by Initialize or by
 * the first lookup.
 */
#include "people/person/PersonEffectsContainer.h"

namespace hw::people {

void PersonEffectsContainer::Initialize() {
    emojiByType_.clear();
    talkByType_.clear();
    // With the same kind at entries 1 and 4, emplace ignores the second, so lookups return entry
    // 1.
    for (std::size_t i = 0; i < personEmojiData.size(); ++i)
        emojiByType_.emplace(personEmojiData[i].personEffectType, i);
    for (std::size_t i = 0; i < personTalkData.size(); ++i)
        talkByType_.emplace(personTalkData[i].personTalkType, i);
    built_ = true;
}

const PersonEmojiData* PersonEffectsContainer::GetEffectData(PersonEffectType type) const {
    if (!built_) const_cast<PersonEffectsContainer*>(this)->Initialize();
    auto it = emojiByType_.find(type);
    // The size check covers a vector shortened after the maps were built; reordered entries need
    // Initialize again.
    return it == emojiByType_.end() || it->second >= personEmojiData.size() ? nullptr
                                                                            : &personEmojiData[it->second];
}

const PersonTalkData* PersonEffectsContainer::GetEffectData(PersonTalkType type) const {
    if (!built_) const_cast<PersonEffectsContainer*>(this)->Initialize();
    auto it = talkByType_.find(type);
    return it == talkByType_.end() || it->second >= personTalkData.size() ? nullptr
                                                                          : &personTalkData[it->second];
}

}  // namespace hw::people
