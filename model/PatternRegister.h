#pragma once
#include <memory>
#include <vector>

#include "model/DropTags.h"
#include "shell/Forward.h"
#include "shell/ValueTypes.h"

namespace _KORRIN_ {

class VisPat;

// The fabric patterns behind the stock's pattern tags, stock and custom, each with its current
// form and the form it was registered with. Lives in the application's shared state; used by one
// thread at a time. Made by the Factory.
class PatternRegister {
public:
    // Slot order is a binary contract with the Diagnostic library: never reorder, insert or remove.
    virtual ~PatternRegister() = default;                                                                    // 0
    virtual DropTag Insert_And_Create_DropTag(DropTags& Tags, std::unique_ptr<VisPat> Pat, bool Deletable) = 0;  // 1
    virtual std::vector<DropTag> CreateCopyDropTags() = 0;                                                   // 2
    virtual VisPat* GetRaw_VisPat(DropTag Tag) = 0;                                                          // 3 still owned here
    virtual void SetMonoSh(DropTag Tag, const Shading& Sh) = 0;                                              // 4
    virtual void RotateClockwise(const LLO& Llo, DropTag Tag, const Angle& Phi) = 0;                         // 5
    virtual Angle GetAngle_For_DropTag(DropTag Tag) = 0;                                                     // 6
    virtual void RestoreOriginal(DropTag Tag) = 0;                                                           // 7
    virtual bool CanRestoreOriginal(const LLO& Llo, DropTag Tag) = 0;                                        // 8
    virtual void Delete(DropTag Tag) = 0;                                                                    // 9
    virtual bool CanDelete(DropTag Tag) = 0;                                                                 // 10
    PatternRegister(const PatternRegister&) = delete;
    PatternRegister& operator=(const PatternRegister&) = delete;
protected:
    PatternRegister() = default;
};

}  // namespace _KORRIN_
