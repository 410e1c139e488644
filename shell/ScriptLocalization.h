/*
 * Pairs compile-time term strings with getters that look them up at run time. ScriptTerms holds
 * the exact strings, and a getter passes the constant of its own name to the private Get, whose
 * body in the .cpp asks the engine for the text. Nothing is cached here, so a getter called after
 * a language change asks again, while a string kept from before stays as it was. A new term needs
 * a constant, an entry in All with a new array length, and a getter.
 */
#pragma once
// The localisation terms that code asks for by name. Each getter gives the term's text in the current
// language as written (nothing is formatted: a term with "{0}" is a format its caller fills); a term the
// terms table lacks gives its own name and a warning. A getter's name is the term with every character
// that cannot stand in a name replaced by "_".

#include <array>
#include <string>
#include <string_view>

// The terms, one constant per term, named like the getters.
struct ScriptTerms {
  // The names run in byte order, capitals before "_" before small letters: BALL stands ahead of
  // Ball, and O_K ahead of OfflineTitle. All follows the same order.
  static constexpr std::string_view Add = "Add";
  // The space and "{" before the 0 give the first two underscores, "}" and the space after it the
  // next two, and "!" gives the last one.
  static constexpr std::string_view Add__0__Level_Ball_ = "Add {0} Level Ball!";
  // Here the underscore belongs to the term itself, so a name cannot be turned back into its term
  // by rule: App_Name is "App_Name", but Auto_Collect is "Auto Collect".
  static constexpr std::string_view App_Name = "App_Name";
  static constexpr std::string_view Auto_Collect = "Auto Collect";
  // A caller that fills {0} with 30 shows "Auto Collect For 30 Secs!" where the text equals the
  // term.
  static constexpr std::string_view Auto_Collect_For__0__Secs_ = "Auto Collect For {0} Secs!";
  // BALL and Ball differ in case alone but are two strings, so using one for the other asks for a
  // different term. INCOME and Income are another such pair.
  static constexpr std::string_view BALL = "BALL";
  static constexpr std::string_view Ball = "Ball";
  static constexpr std::string_view Boost = "Boost";
  static constexpr std::string_view Cash = "Cash";
  static constexpr std::string_view Claim = "Claim";
  static constexpr std::string_view Collect_Coins = "Collect Coins";
  static constexpr std::string_view Do_you_like_this_game_ = "Do you like this game?";
  static constexpr std::string_view ENTER_NEXT_WORLD_ = "ENTER NEXT WORLD!";
  static constexpr std::string_view FREE = "FREE";
  static constexpr std::string_view Free_Cash = "Free Cash";
  static constexpr std::string_view INCOME = "INCOME";
  static constexpr std::string_view Income = "Income";
  static constexpr std::string_view Language = "Language";
  static constexpr std::string_view Legend = "Legend";
  static constexpr std::string_view MERGE = "MERGE";
  // The Msg_ strings are keys rather than sentences. A key that misses would be shown to the
  // player as it stands, so its spelling has to match the terms table letter for letter.
  static constexpr std::string_view Msg_AdIsComing = "Msg_AdIsComing";
  static constexpr std::string_view Msg_AdNotLoadedd = "Msg_AdNotLoadedd";
  static constexpr std::string_view Msg_CheckFailed = "Msg_CheckFailed";
  static constexpr std::string_view Msg_ClickToSpeedUp = "Msg_ClickToSpeedUp";
  static constexpr std::string_view Msg_NoEnoughtDiamond = "Msg_NoEnoughtDiamond";
  static constexpr std::string_view Msg_NoEnoughtGold = "Msg_NoEnoughtGold";
  static constexpr std::string_view No = "No";
  static constexpr std::string_view Normal = "Normal";
  // There is a space between the letters; "OK" would be a different term.
  static constexpr std::string_view O_K = "O K";
  static constexpr std::string_view OfflineTitle = "OfflineTitle";
  static constexpr std::string_view PROFIT = "PROFIT";
  // The factor 2 is fixed text and {0} stands for the number before SEC, so another factor needs
  // another term.
  static constexpr std::string_view PROFIT_X2_For__0__SEC_ = "PROFIT X2 For {0} SEC!";
  static constexpr std::string_view PickAgain = "PickAgain";
  static constexpr std::string_view Rare = "Rare";
  static constexpr std::string_view Remove_AD = "Remove AD";
  // The 7 is part of the term and cannot be passed as an argument.
  static constexpr std::string_view Remove_AD_For_7_Days_ = "Remove AD For 7 Days!";
  static constexpr std::string_view Remove_AD_Forever_ = "Remove AD Forever!";
  static constexpr std::string_view Restore = "Restore";
  static constexpr std::string_view SIZE = "SIZE";
  static constexpr std::string_view SPEED_UP_FOR__0__SEC_ = "SPEED UP FOR {0} SEC!";
  static constexpr std::string_view SUPPORT_US = "SUPPORT US";
  static constexpr std::string_view Settings = "Settings";
  static constexpr std::string_view Speed = "Speed";
  static constexpr std::string_view UNLOCK_ = "UNLOCK!";
  // The array length 45 below is written by hand and has to grow with each new constant: one entry
  // too many does not compile, while one too few leaves an empty view at the end.
  static constexpr std::string_view Yes = "Yes";

  // Every term above, in this order.
  static constexpr std::array<std::string_view, 45> All = {
      Add, Add__0__Level_Ball_, App_Name, Auto_Collect, Auto_Collect_For__0__Secs_, BALL, Ball, Boost, Cash, Claim,
      Collect_Coins, Do_you_like_this_game_, ENTER_NEXT_WORLD_, FREE, Free_Cash, INCOME, Income, Language, Legend,
      MERGE, Msg_AdIsComing, Msg_AdNotLoadedd, Msg_CheckFailed, Msg_ClickToSpeedUp, Msg_NoEnoughtDiamond,
      Msg_NoEnoughtGold, No, Normal, O_K, OfflineTitle, PROFIT, PROFIT_X2_For__0__SEC_, PickAgain, Rare, Remove_AD,
      Remove_AD_For_7_Days_, Remove_AD_Forever_, Restore, SIZE, SPEED_UP_FOR__0__SEC_, SUPPORT_US, Settings, Speed,
      UNLOCK_, Yes
  };
};

// Going through a getter lets the compiler catch a misspelt name, which a bare string would show
// at run time at the earliest. The returned string belongs to the caller.
class ScriptLocalization {
 public:
  static std::string Add() { return Get(ScriptTerms::Add); }
  static std::string Add__0__Level_Ball_() { return Get(ScriptTerms::Add__0__Level_Ball_); }
  static std::string App_Name() { return Get(ScriptTerms::App_Name); }
  static std::string Auto_Collect() { return Get(ScriptTerms::Auto_Collect); }
  static std::string Auto_Collect_For__0__Secs_() { return Get(ScriptTerms::Auto_Collect_For__0__Secs_); }
  static std::string BALL() { return Get(ScriptTerms::BALL); }
  static std::string Ball() { return Get(ScriptTerms::Ball); }
  static std::string Boost() { return Get(ScriptTerms::Boost); }
  static std::string Cash() { return Get(ScriptTerms::Cash); }
  static std::string Claim() { return Get(ScriptTerms::Claim); }
  static std::string Collect_Coins() { return Get(ScriptTerms::Collect_Coins); }
  static std::string Do_you_like_this_game_() { return Get(ScriptTerms::Do_you_like_this_game_); }
  static std::string ENTER_NEXT_WORLD_() { return Get(ScriptTerms::ENTER_NEXT_WORLD_); }
  static std::string FREE() { return Get(ScriptTerms::FREE); }
  static std::string Free_Cash() { return Get(ScriptTerms::Free_Cash); }
  static std::string INCOME() { return Get(ScriptTerms::INCOME); }
  static std::string Income() { return Get(ScriptTerms::Income); }
  static std::string Language() { return Get(ScriptTerms::Language); }
  static std::string Legend() { return Get(ScriptTerms::Legend); }
  static std::string MERGE() { return Get(ScriptTerms::MERGE); }
  static std::string Msg_AdIsComing() { return Get(ScriptTerms::Msg_AdIsComing); }
  static std::string Msg_AdNotLoadedd() { return Get(ScriptTerms::Msg_AdNotLoadedd); }
  static std::string Msg_CheckFailed() { return Get(ScriptTerms::Msg_CheckFailed); }
  static std::string Msg_ClickToSpeedUp() { return Get(ScriptTerms::Msg_ClickToSpeedUp); }
  static std::string Msg_NoEnoughtDiamond() { return Get(ScriptTerms::Msg_NoEnoughtDiamond); }
  static std::string Msg_NoEnoughtGold() { return Get(ScriptTerms::Msg_NoEnoughtGold); }
  static std::string No() { return Get(ScriptTerms::No); }
  static std::string Normal() { return Get(ScriptTerms::Normal); }
  static std::string O_K() { return Get(ScriptTerms::O_K); }
  static std::string OfflineTitle() { return Get(ScriptTerms::OfflineTitle); }
  static std::string PROFIT() { return Get(ScriptTerms::PROFIT); }
  static std::string PROFIT_X2_For__0__SEC_() { return Get(ScriptTerms::PROFIT_X2_For__0__SEC_); }
  static std::string PickAgain() { return Get(ScriptTerms::PickAgain); }
  static std::string Rare() { return Get(ScriptTerms::Rare); }
  static std::string Remove_AD() { return Get(ScriptTerms::Remove_AD); }
  static std::string Remove_AD_For_7_Days_() { return Get(ScriptTerms::Remove_AD_For_7_Days_); }
  static std::string Remove_AD_Forever_() { return Get(ScriptTerms::Remove_AD_Forever_); }
  static std::string Restore() { return Get(ScriptTerms::Restore); }
  static std::string SIZE() { return Get(ScriptTerms::SIZE); }
  static std::string SPEED_UP_FOR__0__SEC_() { return Get(ScriptTerms::SPEED_UP_FOR__0__SEC_); }
  static std::string SUPPORT_US() { return Get(ScriptTerms::SUPPORT_US); }
  static std::string Settings() { return Get(ScriptTerms::Settings); }
  static std::string Speed() { return Get(ScriptTerms::Speed); }
  static std::string UNLOCK_() { return Get(ScriptTerms::UNLOCK_); }
  static std::string Yes() { return Get(ScriptTerms::Yes); }

 private:
  // Defined in the .cpp, so that this header needs no engine include.
  static std::string Get(std::string_view term);
};
