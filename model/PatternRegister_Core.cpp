#include "model/PatternRegister_Core.h"

#include "model/Geometry.h"
#include "shell/LLO.h"

namespace _KORRIN_ {

// Callers pass only tags of registered patterns; an unknown tag is treated as a pattern that is not
// there (nothing changes, null, angle 0, false) rather than as undefined behaviour.
PatternEntry* PatternRegister_Core::Find(DropTag Tag) {
    const auto It = Patterns.find(Tag);
    return It != Patterns.end() ? &It->second : nullptr;
}

DropTag PatternRegister_Core::Insert_And_Create_DropTag(DropTags& Tags, std::unique_ptr<VisPat> Pat, bool Deletable) {
    const DropTag Tag = Tags.Create(Tags.PatternBlock);
    PatternEntry E;
    E.RegisteredForm = Pat->Scaled(1.0);
    E.CurrentForm = std::move(Pat);
    E.Deletable = Deletable;
    Patterns[Tag] = std::move(E);
    return Tag;
}

std::vector<DropTag> PatternRegister_Core::CreateCopyDropTags() {
    std::vector<DropTag> Tags;
    Tags.reserve(Patterns.size());
    for (const auto& [Tag, Entry] : Patterns) Tags.push_back(Tag);
    return Tags;
}

VisPat* PatternRegister_Core::GetRaw_VisPat(DropTag Tag) {
    PatternEntry* E = Find(Tag);
    return E ? E->CurrentForm.get() : nullptr;
}

void PatternRegister_Core::SetMonoSh(DropTag Tag, const Shading& Sh) {
    if (PatternEntry* E = Find(Tag)) E->CurrentForm = E->CurrentForm->MonoShaded(Sh);
}

void PatternRegister_Core::RotateClockwise(const LLO& Llo, DropTag Tag, const Angle& Phi) {
    if (PatternEntry* E = Find(Tag)) E->CurrentForm = E->CurrentForm->Rotated(Llo, Phi);
}

Angle PatternRegister_Core::GetAngle_For_DropTag(DropTag Tag) {
    const PatternEntry* E = Find(Tag);
    return E ? E->CurrentForm->Angle : Angle(0.0);
}

void PatternRegister_Core::RestoreOriginal(DropTag Tag) {
    if (PatternEntry* E = Find(Tag)) E->CurrentForm = E->RegisteredForm->Scaled(1.0);
}

// The angle field is not compared and shifts are allowed: a turn that brings the design back onto
// itself counts as unchanged.
bool PatternRegister_Core::CanRestoreOriginal(const LLO& Llo, DropTag Tag) {
    const PatternEntry* E = Find(Tag);
    return E && !E->CurrentForm->IsSameAs(*E->RegisteredForm, *Llo.Geo);
}

void PatternRegister_Core::Delete(DropTag Tag) { Patterns.erase(Tag); }

bool PatternRegister_Core::CanDelete(DropTag Tag) {
    const PatternEntry* E = Find(Tag);
    return E && E->Deletable;
}

}  // namespace _KORRIN_
