/*
 * Declares the map-backed pattern register and the entry it stores per tag. Each entry owns two
 * forms of its pattern, so erasing a tag from the map destroys both. Find is the single lookup the
 * other methods share, and it reports an unknown tag as null.
 */
#pragma once
#include <map>
#include <memory>

#include "model/PatternRegister.h"
#include "model/VisPat.h"

namespace _KORRIN_ {

// One registered pattern.
struct PatternEntry {
    std::unique_ptr<VisPat> CurrentForm;     // owned: the pattern as it is now
    std::unique_ptr<VisPat> RegisteredForm;  // owned: a copy made when it was registered
    // Fixed at insertion; CanDelete only reads it.
    bool Deletable = false;
};

class PatternRegister_Core final : public PatternRegister {
public:
    PatternRegister_Core() = default;
    DropTag Insert_And_Create_DropTag(DropTags& Tags, std::unique_ptr<VisPat> Pat, bool Deletable) override;  // 1
    std::vector<DropTag> CreateCopyDropTags() override;                                                   // 2
    VisPat* GetRaw_VisPat(DropTag Tag) override;                                                          // 3
    void SetMonoSh(DropTag Tag, const Shading& Sh) override;                                              // 4
    void RotateClockwise(const LLO& Llo, DropTag Tag, const Angle& Phi) override;                         // 5
    Angle GetAngle_For_DropTag(DropTag Tag) override;                                                     // 6
    void RestoreOriginal(DropTag Tag) override;                                                           // 7
    bool CanRestoreOriginal(const LLO& Llo, DropTag Tag) override;                                        // 8
    void Delete(DropTag Tag) override;                                                                    // 9
    bool CanDelete(DropTag Tag) override;                                                                 // 10
private:
    // Points into a map node, which stays valid until that tag is erased.
    PatternEntry* Find(DropTag Tag);

    std::map<DropTag, PatternEntry> Patterns;
};

}  // namespace _KORRIN_
