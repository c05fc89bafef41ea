// The five steps of the game's start process, in order: the environment (resources, application
// configuration, random seed), the tables (the only step that can last many frames), the game's
// modules, the log-in (nothing to do yet) and the A/B test values. Each logs "ExecuteNode:" and its
// type name as it runs.
#pragma once
#include "framework/core/modules/start_process.h"

namespace Halvane::Game {

class ABTestModule;
class TableModule;

class InitEnvironmentNode : public Velorn::ExecuteNode {
  public:
    void OnBegin() override;
};

class LoadTableNode : public Velorn::ExecuteNode {
  public:
    void OnBegin() override;
    void OnExecute() override;

  private:
    TableModule* m_TableModule = nullptr;
};

class InitModuleNode : public Velorn::ExecuteNode {
  public:
    void OnBegin() override;
};

class LoginNode : public Velorn::ExecuteNode {
  public:
    void OnExecute() override;
};

class ABTestNode : public Velorn::ExecuteNode {
  public:
    void OnBegin() override;
    void OnExecute() override;

  private:
    ABTestModule* m_ABTestModule = nullptr;
};

}  // namespace Halvane::Game
