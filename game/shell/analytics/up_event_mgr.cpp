/*
 * Turns typed event calls into named analytics events whose parameters are all texts. Each event
 * method converts its arguments with the Value overloads and passes them to one of three senders,
 * chosen by whether the event has parameters and which back ends it should reach. The sender calls
 * the analytics hub first and then writes the trace, so the trace shows what was handed over, not
 * that it was delivered.
 */
#include "game/shell/analytics/up_event_mgr.h"

#include "engine/core/debug_log.h"
#include "framework/core/format/string_format.h"
#include "framework/sdk/data_analysis_mgr.h"

namespace Halvane::Game {
namespace {

// Integers as plain decimals; floats and doubles in the general format (7 and 15 significant
// digits, no decimal part for a whole number); texts unchanged.
std::string Value(int v) {
    return std::to_string(v);
}
// The argument's static type picks the overload, so changing an event's parameter from float to
// double also changes the text sent: 0.1f gives "0.1" here, while the same value widened to double
// shows its extra digits, 0.100000001490116.
std::string Value(float v) {
    return Velorn::ToText(v, "G7");
}
std::string Value(double v) {
    return Velorn::ToText(v, "G15");
}
// Returns the caller's own string without a copy; the reference is good only as long as that
// argument lives.
const std::string& Value(const std::string& v) {
    return v;
}

}  // namespace

void UpEventMgr::DebugEventInfo(const std::string& name, const Velorn::EventParams* parameters) {
    engine::Debug::Log(Velorn::Format("上传事件埋点：{0}", name));
    // Null means the event has no parameters. A non-null but empty set takes the other path and
    // writes the event line alone.
    if (!parameters) {
        engine::Debug::Log("埋点参数：没有埋点参数");
        return;
    }
    // Raised before use, so the printed numbering starts at 1.
    int number = 0;
    for (const auto& [key, value] : *parameters)
        engine::Debug::Log(Velorn::Format("埋点参数{0}：Key:{1},Value:{2}", ++number, key, value));
}

// Sender for events with parameters; the same set goes to the hub and to the trace, so both show
// identical texts.
void UpEventMgr::SendDic(const std::string& name, const Velorn::EventParams& parameters) {
    Velorn::DataAnalysisMgr::CustomEventDic(name, parameters);
    DebugEventInfo(name, &parameters);
}

// The hub gets an empty parameter set while the trace gets null, which selects its no-parameter
// line.
void UpEventMgr::SendPlain(const std::string& name) {
    Velorn::DataAnalysisMgr::CustomEvent(name, {});
    DebugEventInfo(name, nullptr);
}

// Differs from SendPlain only in the hub call, which includes the attribution back end; the trace
// looks the same for both.
void UpEventMgr::SendPlainToAll(const std::string& name) {
    Velorn::DataAnalysisMgr::CustomEventWithAppsflyer(name, {});
    DebugEventInfo(name, nullptr);
}

void UpEventMgr::w_hourglass_trig(int item, int type, int rank, int time1, int time2, int total) {
    SendDic("w_hourglass_trig", {{"item", Value(item)},
                                 {"type", Value(type)},
                                 {"rank", Value(rank)},
                                 {"time1", Value(time1)},
                                 {"time2", Value(time2)},
                                 {"total", Value(total)}});
}

// The amount is a double, so 1234567.5 keeps all its digits, where the float overload would round
// it to seven.
void UpEventMgr::w_gift_get(int rank, double number) {
    SendDic("w_gift_get", {{"rank ", Value(rank)}, {"number", Value(number)}});
}

void UpEventMgr::w_chest_get(int rank, double total) {
    SendDic("w_chest_get", {{"rank ", Value(rank)}, {"total", Value(total)}});
}

void UpEventMgr::w_skill_click(int item) {
    SendDic("w_skill_click", {{"item", Value(item)}});
}

// For (3, 1, 5) the hub receives "3", "1" and "5" as texts, and the trace is the event line
// followed by three parameter lines.
void UpEventMgr::w_skill_get(int item, int type, int number) {
    SendDic("w_skill_get", {{"item", Value(item)}, {"type", Value(type)}, {"number", Value(number)}});
}

void UpEventMgr::w_skill_use(int item) {
    SendDic("w_skill_use", {{"item", Value(item)}});
}

void UpEventMgr::w_fail_trig() {
    SendPlain("w_fail_trig");
}

void UpEventMgr::w_restart_click() {
    SendPlain("w_restart_click");
}

void UpEventMgr::w_withdraw_open(int item) {
    SendDic("w_withdraw_open", {{"item", Value(item)}});
}

// Here item is a text and goes out unchanged, unlike the integer item of w_withdraw_open.
void UpEventMgr::w_withdraw_task(const std::string& item, const std::string& task) {
    SendDic("w_withdraw_task", {{"item", Value(item)}, {"task", Value(task)}});
}

void UpEventMgr::w_withdraw_button(const std::string& item, const std::string& task, int result) {
    SendDic("w_withdraw_button", {{"item", Value(item)}, {"task", Value(task)}, {"result", Value(result)}});
}

void UpEventMgr::w_task_finish(const std::string& item, const std::string& task, int type) {
    SendDic("w_task_finish", {{"item", Value(item)}, {"task", Value(task)}, {"type", Value(type)}});
}

void UpEventMgr::w_guide_trig(int item) {
    SendDic("w_guide_trig", {{"item", Value(item)}});
}

void UpEventMgr::w_play_end(int item) {
    SendDic("w_play_end", {{"item", Value(item)}});
}

void UpEventMgr::zq_sdk_event() {
    SendPlain("zq_sdk_event");
}

void UpEventMgr::c_lazada_click() {
    SendPlain("c_lazada_click");
}

void UpEventMgr::c_lazada_Show() {
    SendPlain("c_lazada_Show");
}

void UpEventMgr::c_zq_start_sucess() {
    SendPlain("c_zq_start_sucess");
}

// The code is sent as a plain decimal, sign included, so -1 arrives as "-1"; an empty msg is still
// sent under its key.
void UpEventMgr::c_zq_start_fail(const std::string& type, int code, const std::string& msg) {
    SendDic("c_zq_start_fail", {{"type", Value(type)}, {"code", Value(code)}, {"msg", Value(msg)}});
}

void UpEventMgr::c_zq_start_time(int item_ID) {
    SendDic("c_zq_start_time", {{"item_ID", Value(item_ID)}});
}

// Takes a float, unlike the integer of c_zq_start_time, so fractions survive: 1.5 is sent as "1.5"
// and 2.0 as "2".
void UpEventMgr::c_zq_assets_time(float item_ID) {
    SendDic("c_zq_assets_time", {{"item_ID", Value(item_ID)}});
}

void UpEventMgr::c_pagsmile_bind(int item) {
    SendDic("c_pagsmile_bind", {{"item", Value(item)}});
}

// This event and the other SendPlainToAll ones also reach the attribution back end; switching one
// to SendPlain would silently remove it there.
void UpEventMgr::KeyEvents1() {
    SendPlainToAll("KeyEvents1");
}

void UpEventMgr::KeyEvents2() {
    SendPlainToAll("KeyEvents2");
}

// Goes through SendDic because it carries a value; SendPlainToAll has no way to pass parameters.
void UpEventMgr::af_purchase(float purchase) {
    SendDic("af_purchase", {{"purchase", Value(purchase)}});
}

void UpEventMgr::af_app_opened(float session) {
    SendDic("af_app_opened", {{"session", Value(session)}});
}

void UpEventMgr::FirstDay_RewardVideo_ThirtyPercent() {
    SendPlainToAll("FirstDay_RewardVideo_ThirtyPercent");
}

void UpEventMgr::FirstDay_RewardVideo_FortyPercent() {
    SendPlainToAll("FirstDay_RewardVideo_FortyPercent");
}

// All three values are texts already, so registertime is sent in whatever format the caller gives
// it.
void UpEventMgr::enter_game(const std::string& type, const std::string& udid,
                            const std::string& registertime) {
    SendDic("enter_game",
            {{"type", Value(type)}, {"udid", Value(udid)}, {"registertime", Value(registertime)}});
}

void UpEventMgr::c_rank_open() {
    SendPlain("c_rank_open");
}

void UpEventMgr::c_rank_iconclick() {
    SendPlain("c_rank_iconclick");
}

void UpEventMgr::c_rank_ranking(int item) {
    SendDic("c_rank_ranking", {{"item", Value(item)}});
}

void UpEventMgr::c_rank_reward(const std::string& type, const std::string& item, float number) {
    SendDic("c_rank_reward", {{"type", Value(type)}, {"item", Value(item)}, {"number", Value(number)}});
}

void UpEventMgr::c_rank_getreward(const std::string& type, const std::string& item, float number) {
    SendDic("c_rank_getreward", {{"type", Value(type)}, {"item", Value(item)}, {"number", Value(number)}});
}

void UpEventMgr::c_piggybank_open() {
    SendPlain("c_piggybank_open");
}

// The keys are string literals, so renaming a C++ parameter leaves the reported key as it was.
void UpEventMgr::c_piggybank_click(int rusult, float number, const std::string& time, int code,
                                   const std::string& msg) {
    SendDic("c_piggybank_click", {{"rusult", Value(rusult)},
                                  {"number", Value(number)},
                                  {"time", Value(time)},
                                  {"code", Value(code)},
                                  {"msg", Value(msg)}});
}

}  // namespace Halvane::Game
