/*
 * Maps the map's notifications to GameView methods, so that senders need only a name and a
 * payload. Where a handler takes a value it reads argument 0 and falls back to false or 0 when
 * there is none. Most of the entries just forward the call; the countdown tick also filters its
 * value.
 */
#include "ui/screens/flow/GameViewAction.h"

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "ui/screens/flow/GameView.h"

GameViewAction::GameViewAction()
    : ScreenViewAction(GameView::kViewName,
                       {Open<GameView>(GlobalUIVariables::OpenGameView,
                                       [](GameView &view, const NotificationData &n) {
                                           // Without an argument the map opens and leaves the
                                           // music as it is; true starts it.
                                           view.InitValue(n.ReadOr<bool>(0, false).value_or(false));
                                       }),
                        Close<GameView>(GlobalUIVariables::CloseGameView,
                                        [](GameView &view, const NotificationData &n) {
                                            // GameView sends false here when it opens another
                                            // screen, which keeps the music playing.
                                            view.Close(n.ReadOr<bool>(0, false).value_or(false));
                                        }),
                        Other<GameView>(GlobalUIVariables::RefreshGameView,
                                        [](GameView &view, const NotificationData &) { view.Refresh(); }),
                        Other<GameView>(GlobalUIVariables::RefreshGameViewZuanshi,
                                        [](GameView &view, const NotificationData &) { view.RefreshZuanshi(); }),
                        Other<GameView>(GlobalUIVariables::CloseLevelContainer,
                                        [](GameView &view, const NotificationData &) { view.CloseLevelContainer(); }),
                        Other<GameView>(GlobalUIVariables::FirstEnter,
                                        [](GameView &view, const NotificationData &) { view.FirstEnter(); }),
                        Other<GameView>(GlobalUIVariables::WatchVideo,
                                        [](GameView &view, const NotificationData &n) {
                                            // A missing amount becomes 0: the video is still
                                            // requested, but no reward popup follows.
                                            view.WatchVideo(n.ReadOr<int>(0, 0).value_or(0));
                                        }),
                        Other<GameView>(GlobalUIVariables::VideoDurationTick,
                                        [](GameView &view, const NotificationData &n) {
                                            // The seconds left of the cooldown; 45 leads to
                                            // UpdateVideoCD(180, 45).
                                            int seconds = n.ReadOr<int>(0, 0).value_or(0);
                                            // Zero, which is also the value for a missing
                                            // argument, leaves a running countdown and the button
                                            // untouched.
                                            if (seconds != 0)
                                                view.UpdateVideoCD(180.0f, static_cast<float>(seconds));
                                        }),
                        Other<GameView>(GlobalUIVariables::ShowVideoBtn,
                                        [](GameView &view, const NotificationData &) { view.ShowVideoBtn(); }),
                        Other<GameView>(GlobalUIVariables::HideVideoBtn,
                                        [](GameView &view, const NotificationData &) { view.HideVideoBtn(); })}) {}
