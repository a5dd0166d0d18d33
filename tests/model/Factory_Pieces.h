#pragma once
#include <memory>
#include <string>

#include "model/Geometry_Core.h"
#include "model/PatchRegister_Core.h"
#include "model/PatternRegister_Core.h"
#include "model/PiecesByModulo_Core.h"
#include "model/Pieces_FileIO_Core.h"
#include "model/QPieces_Core.h"
#include "tests/support/Factory_Stub.h"

namespace _KORRIN_ {

// A factory for the model's tests: makes the model's core objects and nothing of the layers above
// (those slots leave their result empty). Counts the collections it made, so tests can see that a
// reader made a fresh one.
class Factory_Pieces final : public Factory_Stub {
public:
    using Factory_Stub::Factory_Stub;
    int QPiecesMade = 0;

    void Clone(std::unique_ptr<Factory>& Out) override { Out = std::make_unique<Factory_Pieces>(Counter); }  // 1
    void Create_Geometry(std::unique_ptr<Geometry>& Out) override { Out = std::make_unique<Geometry_Core>(); }  // 3
    void Create_QPieces(std::unique_ptr<QPieces>& Out, bool, std::unique_ptr<Factory> IndexFac) override {  // 29
        std::unique_ptr<PiecesByModulo> Index;
        IndexFac->Create_PiecesByModulo(Index);
        Out = std::make_unique<QPieces_Core>(std::move(Index));
        ++QPiecesMade;
    }
    void Create_PiecesByModulo(std::unique_ptr<PiecesByModulo>& Out) override { Out = std::make_unique<PiecesByModulo_Core>(); }  // 30
    void Create_PatternRegister(std::unique_ptr<PatternRegister>& Out) override { Out = std::make_unique<PatternRegister_Core>(); }  // 38
    void Create_PatchRegister(std::unique_ptr<PatchRegister>& Out) override { Out = std::make_unique<PatchRegister_Core>(); }  // 39
    void Create_Pieces_FileIO(std::unique_ptr<Pieces_FileIO>& Out, const std::wstring& DataFolder, EnvUtils* Env) override {  // 41
        Out = std::make_unique<Pieces_FileIO_Core>(DataFolder, *Env);
    }
};

}  // namespace _KORRIN_
