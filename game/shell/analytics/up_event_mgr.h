// UpEventMgr: the game's catalogue of named analytics events, one method per event. Each builds the
// event's parameters in a fixed key order, hands the event to the analytics hub and then writes a
// trace straight to the engine's log (whatever the framework's log level). Names and keys are the
// reporting's own, misspellings included. Main thread only.
#pragma once
#include <string>

#include "framework/core/singletons/singleton.h"
#include "framework/sdk/i_data_analysis_adapter.h"

namespace Halvane::Game {

class UpEventMgr : public Velorn::TSingleton<UpEventMgr> {
  public:
    void w_hourglass_trig(int item, int type, int rank, int time1, int time2, int total);
    void w_gift_get(int rank, double number);
    void w_chest_get(int rank, double total);
    void w_skill_click(int item);
    void w_skill_get(int item, int type, int number);
    void w_skill_use(int item);
    void w_fail_trig();
    void w_restart_click();
    void w_withdraw_open(int item);
    void w_withdraw_task(const std::string& item, const std::string& task);
    void w_withdraw_button(const std::string& item, const std::string& task, int result);
    void w_task_finish(const std::string& item, const std::string& task, int type);
    void w_guide_trig(int item);
    void w_play_end(int item);
    void zq_sdk_event();
    void c_lazada_click();
    void c_lazada_Show();
    void c_zq_start_sucess();
    void c_zq_start_fail(const std::string& type, int code, const std::string& msg);
    void c_zq_start_time(int item_ID);
    void c_zq_assets_time(float item_ID);
    void c_pagsmile_bind(int item);
    void KeyEvents1();
    void KeyEvents2();
    void af_purchase(float purchase);
    void af_app_opened(float session);
    void FirstDay_RewardVideo_ThirtyPercent();
    void FirstDay_RewardVideo_FortyPercent();
    void enter_game(const std::string& type, const std::string& udid, const std::string& registertime);
    void c_rank_open();
    void c_rank_iconclick();
    void c_rank_ranking(int item);
    void c_rank_reward(const std::string& type, const std::string& item, float number);
    void c_rank_getreward(const std::string& type, const std::string& item, float number);
    void c_piggybank_open();
    void c_piggybank_click(int rusult, float number, const std::string& time, int code,
                           const std::string& msg);

    // The trace: the event line, then one line per parameter in order, or the no-parameter line.
    static void DebugEventInfo(const std::string& name, const Velorn::EventParams* parameters);

  private:
    static void SendDic(const std::string& name, const Velorn::EventParams& parameters);
    // Every back end except the attribution one.
    static void SendPlain(const std::string& name);
    static void SendPlainToAll(const std::string& name);
};

}  // namespace Halvane::Game
