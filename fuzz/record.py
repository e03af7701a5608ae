#!/usr/bin/env python3
"""Records real traffic for the fuzzer's seed inputs: starts the development server,
relays the client's game socket through a recorder, plays a few short sessions in the
real window through the driver (under xvfb-run), and writes what the server said to
each as one input of the fuzzer's program format in the given folder.

    fuzz/record.py OUT_DIR [--bin build/asan/bin]

Replies become answers to the call of the same name, so that they fit the fuzzer's own
call numbers; messages become raw frames; the time between them becomes clock steps.
"""

import argparse
import json
import os
import pathlib
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
FRAME_END = b'\x03'

# The program's operations, as the fuzzer reads them.
OP_FRAME, OP_REPLY_AS_RECORDED, OP_CLOCK, OP_BOARD_FRAMES = 0, 3, 4, 10

# Each session: driver commands, a failing one ends the session early.
SESSIONS = {
    'lobby': ['wait GroupLobby', 'tap GroupLobby/buttonTops', 'wait GroupTops', 'tap GroupTops/buttonClose',
              'tap GroupLobby/buttonSettings', 'tap GSettings/buttonClose', 'tap GroupLobby/buttonTournament',
              'sleep 2'],
    'match': ['wait GroupLobby', 'tap GroupLobby/buttonPlay', 'wait GroupRooms', 'tap GroupRooms/buttonAction',
              'wait GroupGame', 'play 40'],
    'lottery': ['wait GroupLobby', 'tap GroupLobby/buttonLottery', 'wait lotteryPanel',
                'tap lotteryPanel/buttonPlay', 'sleep 6', 'tap lotteryPanel/buttonClose', 'sleep 1'],
    'single': ['wait GroupLobby', 'tap GroupLobby/buttonPlaySingle', 'tap singlePanel/stakeBox2',
               'tap singlePanel/buttonPlay', 'play 25'],
}


class Recorder:
    """A relay between one client and the server that notes every chunk with its time."""

    def __init__(self, server_port):
        self.server_port = server_port
        self.listener = socket.socket()
        self.listener.bind(('127.0.0.1', 0))
        self.listener.listen(4)
        self.port = self.listener.getsockname()[1]
        self.events = []  # (time, 'in' | 'out', bytes)
        self.lock = threading.Lock()
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            server = socket.create_connection(('127.0.0.1', self.server_port))
            threading.Thread(target=self.pump, args=(client, server, 'out'), daemon=True).start()
            threading.Thread(target=self.pump, args=(server, client, 'in'), daemon=True).start()

    def pump(self, source, sink, direction):
        while True:
            try:
                data = source.recv(65536)
            except OSError:
                data = b''
            if not data:
                for s in (source, sink):
                    try:
                        s.shutdown(socket.SHUT_RDWR)
                    except OSError:
                        pass
                return
            with self.lock:
                self.events.append((time.monotonic(), direction, data))
            sink.sendall(data)


def frames(events, direction):
    """The whole frames of one direction with the time the last piece came."""
    buffer, out = b'', []
    for when, d, data in events:
        if d != direction:
            continue
        buffer += data
        while FRAME_END in buffer:
            frame, buffer = buffer.split(FRAME_END, 1)
            if frame:
                out.append((when, frame))
    return out


def calls(events):
    """The client's calls: JSON objects one after the other, with no end mark."""
    text = b''.join(data for _, d, data in events if d == 'out').decode('utf-8', 'replace')
    decoder, at, out = json.JSONDecoder(), 0, []
    while at < len(text):
        while at < len(text) and text[at] in ' \r\n\t\x03':
            at += 1
        if at >= len(text):
            break
        try:
            value, at = decoder.raw_decode(text, at)
        except ValueError:
            break
        out.append(value)
    return out


def clock_step(gap):
    ms = int(gap * 1000)
    if ms < 16:
        return b''
    if ms < 2000:
        return bytes([OP_CLOCK, min(127, ms // 16)])
    return bytes([OP_CLOCK, 127 + min(128, ms // 1000)])


def program(events):
    """The server's side of one session as a fuzzer input, from just after the login."""
    names = {}
    for call in calls(events):
        if isinstance(call, dict) and 'id' in call:
            names[call['id']] = call.get('method', '')
    out, last, logged_in = bytearray(), None, False
    for when, frame in frames(events, 'in'):
        try:
            message = json.loads(frame)
        except ValueError:
            message = None
        name = names.get(message.get('id')) if isinstance(message, dict) else None
        if name == 'auth':
            logged_in = True
            last = when
            continue
        if not logged_in:
            continue
        out += clock_step(when - last)
        last = when
        if name and 'result' in message:
            result = json.dumps(message['result'], separators=(',', ':')).encode()
            out += bytes([OP_REPLY_AS_RECORDED, len(name.encode())]) + name.encode()
            out += struct.pack('<H', min(len(result), 0xFFFF)) + result[:0xFFFF]
        else:
            raw = frame[:0xFFFE] + FRAME_END
            out += bytes([OP_FRAME]) + struct.pack('<H', len(raw)) + raw
        out += bytes([OP_BOARD_FRAMES, 7])
    return bytes(out)


class Driver:
    def __init__(self, program_path, settings, data_dir):
        env = dict(os.environ, QT_QPA_PLATFORM='xcb', DBUS_SESSION_BUS_ADDRESS='disabled:')
        self.process = subprocess.Popen(
            ['xvfb-run', '-a', program_path, '--settings', settings, '--data-dir', data_dir],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)

    def send(self, command):
        self.process.stdin.write(command + '\n')
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        return json.loads(line) if line else {'ok': False}

    def play(self, seconds):
        """Drops tiles from the hand on the chain's ends while it is this player's turn."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            board = self.send('board')
            if not board.get('ok'):
                return
            ends = board.get('ends') or {}
            if board.get('myTurn') and board.get('still') and board.get('hand') and ends:
                for tile in board['hand']:
                    for end in ends.values():
                        self.send('drag %d %d %d %d' % (tile['x'], tile['y'], end['x'], end['y']))
            time.sleep(0.5)

    def quit(self):
        try:
            self.send('quit')
        except (BrokenPipeError, ValueError):
            pass
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def record(name, commands, bin_dir, work):
    server_dir = tempfile.mkdtemp(dir=work)
    server = subprocess.Popen(
        [str(bin_dir / 'tesselo-devserver'), '--port', '0', '--https-port', '0', '--files-port', '0',
         '--data-dir', server_dir, '--seed', '11'],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        ports = json.loads(server.stdout.readline())
        recorder = Recorder(ports['port'])
        client_dir = tempfile.mkdtemp(dir=work)
        settings = os.path.join(client_dir, 'client.ini')
        with open(settings, 'w') as f:
            f.write('host=127.0.0.1\nport=%d\nhttpURL=https://127.0.0.1:%d/domino/fb/\n'
                    'filesURL=http://127.0.0.1:%d\ncaFile=%s\nscreen=1280x720\n'
                    % (recorder.port, ports['httpsPort'], ports['filesPort'], ports['certificate']))
        driver = Driver(str(bin_dir / 'tesselo-drive'), settings, os.path.join(client_dir, 'data'))
        for command in commands:
            if command.startswith('sleep '):
                time.sleep(float(command.split()[1]))
            elif command.startswith('play '):
                driver.play(float(command.split()[1]))
            elif not driver.send(command).get('ok'):
                print('record: %s: "%s" failed' % (name, command), file=sys.stderr)
                break
        driver.quit()
        with recorder.lock:
            return program(list(recorder.events))
    finally:
        server.terminate()
        server.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('out')
    parser.add_argument('--bin', default=str(ROOT / 'build' / 'asan' / 'bin'))
    parser.add_argument('sessions', nargs='*', default=list(SESSIONS))
    args = parser.parse_intermixed_args()
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for name in args.sessions:
            data = record(name, SESSIONS[name], pathlib.Path(args.bin), work)
            (out / ('recorded-' + name)).write_bytes(data)
            print('record: %s: %d bytes' % (name, len(data)), file=sys.stderr)


if __name__ == '__main__':
    main()
